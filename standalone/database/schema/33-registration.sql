-- What the employee's registration form adds to the histories: professional councils and periods of job stability.

-- Professional councils, such as the regional council of engineering.
CREATE TABLE ConselhoProfis (
  CodigoConselho INTEGER NOT NULL,
  NomeConselho VARCHAR(60),
  SiglaConselho VARCHAR(10),
  PRIMARY KEY (CodigoConselho)
) WITHOUT ROWID;

-- The council in which an employee is registered for the job.
CREATE TABLE FuncConselho (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  CodigoConselho INTEGER NOT NULL,
  NumeroRegistro VARCHAR(20),
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr)
) WITHOUT ROWID;

-- Kinds of job stability: a pregnancy, a work accident, a union office, a members' committee.
CREATE TABLE Estabilidade (
  CodigoEstabil INTEGER NOT NULL,
  DescrEstabil VARCHAR(50),
  PRIMARY KEY (CodigoEstabil)
) WITHOUT ROWID;

-- Periods in which an employee may not be dismissed without just cause.
CREATE TABLE FuncEstabil (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  DataInicial DATE NOT NULL,
  DataFinal DATE,
  CodigoEstabil INTEGER,
  CodigoMotivo INTEGER,  -- why it was granted
  DataAfast DATE,  -- the leave that gave it, if any
  SeqAfast INTEGER,
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, DataInicial)
) WITHOUT ROWID;
