-- What has happened to a company, and what has been noted about it.

-- Events in the life of an establishment. Of those up to a date, the highest Seq holds.
CREATE TABLE HistoricoEmpresa (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoEstab INTEGER NOT NULL,
  Seq INTEGER NOT NULL DEFAULT 1,
  DataEvento DATE,
  TipoEvento INTEGER,  -- 1 opened or reopened, 10 closed
  PRIMARY KEY (CodigoEmpresa, CodigoEstab, Seq)
) WITHOUT ROWID;

-- Notes on a company's record.
CREATE TABLE EmpAnotacao (
  CodigoEmpresa INTEGER NOT NULL,
  DataAnot DATE NOT NULL,
  Seq INTEGER NOT NULL DEFAULT 1,
  CodigoAnot INTEGER,
  Observ VARCHAR(2000),
  ConstaPPP INTEGER DEFAULT 0,  -- 1 the occupational profile lists it
  PRIMARY KEY (CodigoEmpresa, DataAnot, Seq)
) WITHOUT ROWID;
