-- Vacations planned ahead, collective vacations, and the days that unions leave out of a vacation.

-- A vacation booked for an accrual period before its receipt exists. SeqReciboFerias numbers the parts of a vacation
-- taken in instalments, as the receipts do.
CREATE TABLE ProgFerias (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  DataInicial DATE NOT NULL,  -- start of the accrual period
  SeqReciboFerias INTEGER NOT NULL DEFAULT 1,
  InicProgFerias DATE NOT NULL,  -- first day of rest
  FimProgFerias DATE,  -- last day of rest
  DiasFerias REAL DEFAULT 0,
  DiasAbono REAL DEFAULT 0,  -- days to be sold back to the employer
  DataAbono DATE,  -- first day of those sold
  PagaAdto13 INTEGER DEFAULT 0,  -- the advance of the 13th salary is paid with the vacation
  DescAdto INTEGER DEFAULT 0,  -- the salary advance of the month is deducted from it
  DataPgto DATE,
  CodigoFeriasColetivas INTEGER,  -- the collective vacation that it belongs to, if any
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, DataInicial, SeqReciboFerias, InicProgFerias)
) WITHOUT ROWID;

-- Days inside a planned vacation that do not count as vacation.
CREATE TABLE ProgFeriasDiasDescon (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  DataInicial DATE NOT NULL,
  InicProgFerias DATE NOT NULL,
  SeqReciboFerias INTEGER NOT NULL DEFAULT 1,
  Data DATE NOT NULL,
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, DataInicial, InicProgFerias, SeqReciboFerias, Data)
) WITHOUT ROWID;

-- A vacation that a company gives at once to an establishment, or to one unit of it.
CREATE TABLE FeriasColetivas (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFeriasColetivas INTEGER NOT NULL,
  CodigoEstab INTEGER,
  ClassifOrgan VARCHAR(25),  -- null for the whole establishment
  DataInicialFerias DATE,
  DataFinalFerias DATE,
  DiasFerias REAL DEFAULT 0,
  DataComunicacao DATE,  -- when the labour office and the union were told
  PRIMARY KEY (CodigoEmpresa, CodigoFeriasColetivas)
) WITHOUT ROWID;

-- Days that a union's agreement leaves out of every vacation, such as the holidays of the year's end. Each one that
-- falls within a rest lengthens it by a day.
CREATE TABLE SindDiaDesconsiderar (
  CodigoSind INTEGER NOT NULL,
  Data DATE NOT NULL,
  Descricao VARCHAR(50),
  PRIMARY KEY (CodigoSind, Data)
) WITHOUT ROWID;
