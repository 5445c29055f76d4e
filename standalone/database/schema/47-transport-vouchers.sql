-- Transport vouchers.

-- Public transport lines.
CREATE TABLE LinhaVT (
  CodigoLinhaVT INTEGER NOT NULL,
  NomeLinhaVT VARCHAR(50),
  CodigoOutEmp INTEGER,  -- the operator
  ValorPasse REAL DEFAULT 0,  -- the fare
  PRIMARY KEY (CodigoLinhaVT)
) WITHOUT ROWID;

-- The lines that take an employee to work and back.
CREATE TABLE FuncLinhaVT (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  CodigoLinhaVT INTEGER NOT NULL,
  QtdePasseDia INTEGER DEFAULT 2,  -- fares on a working day
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, CodigoLinhaVT)
) WITHOUT ROWID;

-- The passes of a line handed to an employee for a competence, at the fare of the day.
CREATE TABLE FuncValeTransporte (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  Compet DATE NOT NULL,
  CodigoLinhaVT INTEGER NOT NULL,
  ValorPasse REAL NOT NULL,
  QtdePasse INTEGER DEFAULT 0,
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, Compet, CodigoLinhaVT, ValorPasse)
) WITHOUT ROWID;
