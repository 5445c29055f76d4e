-- The occupational-health profile (PPP): the environmental reports of each workplace and job, with the risk agents
-- that they measured, and the activities of a job within a unit.

-- Risk agents, by kind: F physical, Q chemical, B biological, E ergonomic or psychosocial, M mechanical or of accident.
CREATE TABLE AgenteRisco (
  CodigoAgenteRisco INTEGER NOT NULL,
  DescrAgenteRisco VARCHAR(100),
  TipoRisco VARCHAR(1),
  PRIMARY KEY (CodigoAgenteRisco)
) WITHOUT ROWID;

-- An environmental report of a job in a unit of an establishment, by its author: an employee or an outside party. It
-- holds from its moment until a later one of the same job and unit.
CREATE TABLE LaudoAmbiental (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoLaudoAmb INTEGER NOT NULL,
  CodigoEstab INTEGER NOT NULL,
  ClassifOrgan VARCHAR(25) NOT NULL,
  CodigoCargo INTEGER NOT NULL,
  DataHoraLaudo DATETIME NOT NULL,
  Responsavel INTEGER DEFAULT 1,  -- its author is 1 the employee CodigoFuncContrResp, 2 the outside party CodigoTerc
  CodigoFuncContrResp INTEGER,
  CodigoTerc INTEGER,
  PRIMARY KEY (CodigoEmpresa, CodigoLaudoAmb)
) WITHOUT ROWID;
CREATE INDEX LaudoAmbientalPorLocal ON LaudoAmbiental (CodigoEmpresa, CodigoEstab, ClassifOrgan, CodigoCargo,
                                                       DataHoraLaudo);

-- What a report found of each agent and of the protection against it. The last five are 1 yes, 0 no: whether
-- protective equipment was ruled out as not feasible, is worn without interruption, within its validity, changed as
-- often as its rules ask, and cleaned.
CREATE TABLE LaudoAmbientalAgente (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoLaudoAmb INTEGER NOT NULL,
  CodigoAgenteRisco INTEGER NOT NULL,
  IntensConcent VARCHAR(20),  -- the intensity or concentration measured, with its unit
  TecnicaUtil VARCHAR(40),  -- the technique of the measurement
  EpcEficaz INTEGER DEFAULT 0,  -- 1 the collective protection is effective
  EpiEficaz INTEGER DEFAULT 0,  -- 1 the personal protection is effective
  CertAprovEPI VARCHAR(20),  -- the certificates of approval of the personal protection
  EPIInviabTec INTEGER DEFAULT 0,
  UsoIninterruptoEPI INTEGER DEFAULT 0,
  PrazoValidade INTEGER DEFAULT 0,
  PeriodicidadeTroca INTEGER DEFAULT 0,
  Higienizacao INTEGER DEFAULT 0,
  PRIMARY KEY (CodigoEmpresa, CodigoLaudoAmb, CodigoAgenteRisco)
) WITHOUT ROWID;

-- The activities of a job in a unit of an establishment, besides those of the job everywhere (CargoAtivTrab).
CREATE TABLE CargoOrganAtiv (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoEstab INTEGER NOT NULL,
  ClassifOrgan VARCHAR(25) NOT NULL,
  CodigoCargo INTEGER NOT NULL,
  CodigoAtivTrab INTEGER NOT NULL,
  DetalhAtivTrab VARCHAR(500),
  PRIMARY KEY (CodigoEmpresa, CodigoEstab, ClassifOrgan, CodigoCargo, CodigoAtivTrab)
) WITHOUT ROWID;
