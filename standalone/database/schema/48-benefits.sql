-- Benefits that operators supply by card or voucher: meal, food, fuel and culture.

-- The benefits of an employee's competence.
CREATE TABLE BeneficioQtde (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  Compet DATE NOT NULL,
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, Compet)
) WITHOUT ROWID;

-- What an operator supplied of one benefit on a day, in units of one value.
CREATE TABLE BeneficioQtdeDet (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  Compet DATE NOT NULL,
  DataBeneficio DATE NOT NULL,
  CodigoOutEmp INTEGER NOT NULL,  -- the operator
  -- 1 food, 2 Christmas food, 3 fuel, 4 culture, 5 meal
  TipoBeneficio INTEGER NOT NULL,
  ValorBeneficio REAL NOT NULL,  -- of one unit
  QtdeBeneficio INTEGER DEFAULT 0,
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, Compet, DataBeneficio, CodigoOutEmp, TipoBeneficio, ValorBeneficio)
) WITHOUT ROWID;
