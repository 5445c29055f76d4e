-- All the jobs of a person who has several in a month, in the order in which they use up the INSS ceiling.
CREATE TABLE MultiploVinculo (
  Compet DATE NOT NULL,
  CodigoFuncPessoa INTEGER NOT NULL,
  OrdemCalculo INTEGER NOT NULL,
  CodigoEmpresa INTEGER,  -- with CodigoFuncContr: a contract of ours
  CodigoFuncContr INTEGER,
  CodigoOutEmp INTEGER,  -- or the outside employer
  CategESocial INTEGER,
  ValorSal REAL,  -- the pay in that job; null when the person has not declared it
  -- on a contract of ours, INSS is withheld 1 on all the pay, 2 on what is left of the ceiling, 3 not at all
  IndicadorDescINSS INTEGER,
  PRIMARY KEY (Compet, CodigoFuncPessoa, OrdemCalculo)
) WITHOUT ROWID;
