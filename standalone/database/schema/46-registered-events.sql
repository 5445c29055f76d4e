-- The events that the clerk registers for the payroll to calculate: fixed ones, which enter every monthly payroll of a
-- range of months, and variable ones, typed for one payroll. The calculation turns them into CalculoEvento lines.

-- An event that a contract receives every month from CompetInicial to CompetFinal (null: until it is ended).
CREATE TABLE FuncEventoFixo (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  CodigoEvento INTEGER NOT NULL,
  Seq INTEGER NOT NULL DEFAULT 1,
  CompetInicial DATE NOT NULL,  -- the first day of the first month
  CompetFinal DATE,  -- the first day of the last month
  ReferEvento REAL DEFAULT 0,
  ValorEvento REAL DEFAULT 0,
  CodigoOutEmp INTEGER,  -- the outside company to which the amount is paid, such as a health-plan operator
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, CodigoEvento, Seq)
) WITHOUT ROWID;

-- An event typed for one payroll of a contract: hours, a quantity or an amount.
CREATE TABLE FuncEventoVariavel (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoPerCalculo INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  CodigoEvento INTEGER NOT NULL,
  Seq INTEGER NOT NULL DEFAULT 1,
  ReferEvento REAL DEFAULT 0,
  ValorEvento REAL DEFAULT 0,
  OrigemDado INTEGER DEFAULT 1,  -- 1 typed, 2 imported, 3 the time clock
  PRIMARY KEY (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEvento, Seq)
) WITHOUT ROWID;
