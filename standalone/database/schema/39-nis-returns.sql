-- The inconsistencies of the latest processed return of a NIS registration submission: one row per error of a
-- contract's record.
CREATE TABLE RetornoNIS (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  Sequencia INTEGER NOT NULL,  -- the error's place in the contract's record of the return
  CodigoCampo INTEGER,  -- the field of the submission that it concerns
  DescricaoCampo VARCHAR(60),
  CodigoErro VARCHAR(6),
  Inconsistencia VARCHAR(200),
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, Sequencia)
) WITHOUT ROWID;
