-- The employments that a person had before a contract, with us or with others, as the unemployment insurance counts
-- them.

-- MesesDescons: the months of it that a claim already used, and that count no more.
CREATE TABLE FuncContrAnt (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  DataInicial DATE NOT NULL,
  DataFinal DATE NOT NULL,
  NomeEmpregador VARCHAR(60),
  MesesDescons INTEGER DEFAULT 0,
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, DataInicial)
) WITHOUT ROWID;
