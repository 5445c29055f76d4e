-- The employer unions of the establishments, and the bands by capital stock of their yearly contribution.

-- A table of bands of the employer unions' contribution.
CREATE TABLE TabelaPatronal (
  CodigoTabelaPatronal INTEGER NOT NULL,
  DescrTabelaPatronal VARCHAR(50),
  PRIMARY KEY (CodigoTabelaPatronal)
) WITHOUT ROWID;

-- A band of a table, in the version that holds from DataInicial: a capital stock from LimiteDe to LimiteAte pays
-- Aliquota per cent of itself plus ParcelaAdic.
CREATE TABLE FaixaPatronal (
  CodigoTabelaPatronal INTEGER NOT NULL,
  DataInicial DATE NOT NULL,
  LimiteDe REAL NOT NULL,
  LimiteAte REAL NOT NULL,
  Aliquota REAL DEFAULT 0,
  ParcelaAdic REAL DEFAULT 0,
  PRIMARY KEY (CodigoTabelaPatronal, DataInicial, LimiteDe)
) WITHOUT ROWID;

-- The employer unions that an establishment belongs to, from DataInicial to DataFinal (null while it lasts), with
-- the part of the capital stock on which it contributes to each; null is the establishment's whole capital.
CREATE TABLE EstabSind (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoEstab INTEGER NOT NULL,
  CodigoSind INTEGER NOT NULL,
  DataInicial DATE NOT NULL,
  DataFinal DATE,
  CapitalSocialSind REAL,
  PRIMARY KEY (CodigoEmpresa, CodigoEstab, CodigoSind, DataInicial)
) WITHOUT ROWID;
