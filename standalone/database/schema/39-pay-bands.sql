-- History of the monthly pay that a company's salary plan sets for a job.
CREATE TABLE FaixaSalCargo (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoCargo INTEGER NOT NULL,
  DataInicial DATE NOT NULL,
  ValorFaixa REAL DEFAULT 0,
  PRIMARY KEY (CodigoEmpresa, CodigoCargo, DataInicial)
) WITHOUT ROWID;
