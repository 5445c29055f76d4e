-- Intermittent work: an employee is called for some days and paid for each call.

-- A call to work.
CREATE TABLE Convocacao (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoConvocacao INTEGER NOT NULL,
  DescrConvocacao VARCHAR(50),
  DataInicial DATE,
  DataFinal DATE,
  PRIMARY KEY (CodigoEmpresa, CodigoConvocacao)
) WITHOUT ROWID;

-- An employee called.
CREATE TABLE FuncContrIntermitente (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  CodigoConvocacao INTEGER NOT NULL,
  DataConvocacao DATE,
  HoraConvocacao INTEGER,
  DataPagamento DATE,
  Situacao INTEGER DEFAULT 1,  -- the answer: 0 accepted, 1 pending, 2 refused, 3 refused by giving no answer
  DataSituacao DATE,
  HoraSituacao INTEGER,
  Status INTEGER DEFAULT 0,  -- 0 new, 1 sent, 2 received, 3 partly calculated, 4 calculated, 5 closed
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, CodigoConvocacao)
) WITHOUT ROWID;

-- The receipt of a call, one for each month that the call touches.
CREATE TABLE ReciboIntermitente (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  CodigoConvocacao INTEGER NOT NULL,
  Compet DATE NOT NULL,
  SeqReciboIntermitente INTEGER NOT NULL DEFAULT 1,
  CodigoTipoCalc INTEGER DEFAULT 1,
  DataPgto DATE,
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, CodigoConvocacao, Compet, SeqReciboIntermitente)
) WITHOUT ROWID;

-- The events of that receipt.
CREATE TABLE IntermitenteEvento (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  CodigoConvocacao INTEGER NOT NULL,
  Compet DATE NOT NULL,
  CodigoEvento INTEGER NOT NULL,
  ValorEvento REAL DEFAULT 0,
  ReferEvento REAL DEFAULT 0,
  BaseEvento REAL DEFAULT 0,
  OrigemDado INTEGER,
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, CodigoConvocacao, Compet, CodigoEvento)
) WITHOUT ROWID;
