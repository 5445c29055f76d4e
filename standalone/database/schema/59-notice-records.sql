-- Notices of dismissal registered before, or without, the termination that they lead to.

-- A notice given to an employee, by the employer or by the employee. The counting code follows the letters: 1 the days
-- count from the day of the notice, 2 from the day after. DataResc is the day on which the notice ends, and the
-- contract with it; the termination, once calculated, is the Rescisao of the same contract.
CREATE TABLE FuncAvisoPrevio (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  DataAvPrevio DATE NOT NULL,
  AvisoPrevio INTEGER DEFAULT 1,  -- 1 worked, 2 paid in lieu, 4 partly worked
  InicioContagem INTEGER DEFAULT 2,
  DiasAvisoTrab INTEGER DEFAULT 0,
  DiasAvInden INTEGER DEFAULT 0,
  DiasAvReavido INTEGER DEFAULT 0,  -- days of notice that the employee did not work and pays for
  DataResc DATE,
  CodigoCausa INTEGER,
  DataHomologResc DATE,  -- the day on which the termination is paid
  LocalHomologResc VARCHAR(100),  -- and where
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, DataAvPrevio)
) WITHOUT ROWID;
