-- The economic activities (CNAE) of each establishment.

-- Spans in which an establishment carries on an activity. It may have several at once.
CREATE TABLE CnaeEstab (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoEstab INTEGER NOT NULL,
  CodigoAtivFederal VARCHAR(10) NOT NULL,
  DataInicial DATE NOT NULL,
  DataFinal DATE,
  PRIMARY KEY (CodigoEmpresa, CodigoEstab, CodigoAtivFederal, DataInicial)
) WITHOUT ROWID;

-- Spans in which one of those is the prevailing activity, which sets the work-accident rate.
CREATE TABLE CnaeEstabPrepond (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoEstab INTEGER NOT NULL,
  CodigoAtivFederal VARCHAR(10) NOT NULL,
  DataInicial DATE NOT NULL,  -- CnaeEstab.DataInicial
  DataIniPrepond DATE NOT NULL,
  DataFimPrepond DATE,
  PRIMARY KEY (CodigoEmpresa, CodigoEstab, CodigoAtivFederal, DataInicial, DataIniPrepond)
) WITHOUT ROWID;
