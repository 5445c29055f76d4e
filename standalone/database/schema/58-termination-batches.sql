-- Batches of terminations, which a clerk prints together: those of one closing, or those that one simulation made.
CREATE TABLE LoteRescisao (
  CodigoLote INTEGER NOT NULL,
  DescrLote VARCHAR(60),
  Origem INTEGER DEFAULT 0,  -- -1 the simulated terminations of a simulation, 0 recorded terminations
  PRIMARY KEY (CodigoLote)
) WITHOUT ROWID;

-- The terminations of a batch.
CREATE TABLE LoteRescisaoFunc (
  CodigoLote INTEGER NOT NULL,
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  Complementar INTEGER NOT NULL DEFAULT 1,
  PRIMARY KEY (CodigoLote, CodigoEmpresa, CodigoFuncContr, Complementar)
) WITHOUT ROWID;
