-- What a simulated termination, or one undone by a reinstatement, kept besides its row and events
-- (RescisaoSimul, RescisaoReint): the teachers' lines, and the overdue vacation that it paid, each with the
-- simulated termination's dates in its key.

CREATE TABLE CalculoProfSimul (
  CodigoEmpresa INTEGER,
  CodigoFuncContr INTEGER,
  CodigoPerCalculo INTEGER,
  CodigoEvento INTEGER,
  CodigoProfTipoAula INTEGER,
  ValorEvento REAL DEFAULT 0,
  ReferEvento REAL DEFAULT 0,
  BaseEvento REAL DEFAULT 0,
  DataInicial DATE,
  DataInicialFerias DATE,
  Complementar INTEGER,
  ResilicaoSeq INTEGER,
  Seq INTEGER DEFAULT 1,
  OrigemDado INTEGER,
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, Complementar, CodigoEvento, CodigoProfTipoAula, Seq)
);

CREATE TABLE CalculoProfReint (
  CodigoEmpresa INTEGER,
  CodigoFuncContr INTEGER,
  CodigoPerCalculo INTEGER,
  CodigoEvento INTEGER,
  CodigoProfTipoAula INTEGER,
  ValorEvento REAL DEFAULT 0,
  ReferEvento REAL DEFAULT 0,
  BaseEvento REAL DEFAULT 0,
  DataInicial DATE,
  DataInicialFerias DATE,
  Complementar INTEGER,
  ResilicaoSeq INTEGER,
  Seq INTEGER DEFAULT 1,
  OrigemDado INTEGER,
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, Complementar, CodigoEvento, CodigoProfTipoAula, Seq)
);

CREATE TABLE PeriodoAquisSimul (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  DataInicial DATE NOT NULL,
  DataResc DATE NOT NULL,
  DataPgtoResc DATE NOT NULL,
  DataFinal DATE,
  DiasFaltas REAL DEFAULT 0,
  DiasServMilit INTEGER DEFAULT 0,
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, DataInicial, DataResc, DataPgtoResc)
) WITHOUT ROWID;

CREATE TABLE ReciboFeriasSimul (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  DataInicial DATE NOT NULL,
  DataInicialFerias DATE NOT NULL,
  SeqReciboFerias INTEGER NOT NULL DEFAULT 1,
  DataResc DATE NOT NULL,
  DataPgtoResc DATE NOT NULL,
  TipoRecibo INTEGER DEFAULT 3,  -- 3 paid on termination
  DiasFerias REAL DEFAULT 0,
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, SeqReciboFerias, DataResc, DataPgtoResc)
) WITHOUT ROWID;

CREATE TABLE FeriasEventoSimul (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  DataInicial DATE NOT NULL,
  DataInicialFerias DATE NOT NULL,
  SeqReciboFerias INTEGER NOT NULL DEFAULT 1,
  DataResc DATE NOT NULL,
  DataPgtoResc DATE NOT NULL,
  CodigoEvento INTEGER NOT NULL,
  ValorEvento REAL DEFAULT 0,
  ReferEvento REAL DEFAULT 0,
  BaseEvento REAL DEFAULT 0,
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, SeqReciboFerias, DataResc, DataPgtoResc,
    CodigoEvento)
) WITHOUT ROWID;
