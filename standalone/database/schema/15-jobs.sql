-- What a job consists of, and what it asks of whoever holds it.

-- Work activities.
CREATE TABLE AtivTrab (
  CodigoAtivTrab INTEGER NOT NULL,
  DescrAtivTrab VARCHAR(80),
  PRIMARY KEY (CodigoAtivTrab)
) WITHOUT ROWID;

-- The activities of a job.
CREATE TABLE CargoAtivTrab (
  CodigoCargo INTEGER NOT NULL,
  CodigoAtivTrab INTEGER NOT NULL,
  DetalhAtivTrab VARCHAR(500),  -- how the job carries it out
  PRIMARY KEY (CodigoCargo, CodigoAtivTrab)
) WITHOUT ROWID;

-- Whom a job accepts. The lists hold codes of the same columns of FuncPessoa, as "7;8;9"; an empty one accepts all.
CREATE TABLE CargoRequisito (
  CodigoCargo INTEGER NOT NULL,
  EstadoCivil VARCHAR(30),
  GrauInstr VARCHAR(40),
  MesesExperiencia INTEGER DEFAULT 0,
  PRIMARY KEY (CodigoCargo)
) WITHOUT ROWID;

-- Improvement courses: short training.
CREATE TABLE CursoAperf (
  CodigoCursoAp INTEGER NOT NULL,
  DescrCursoAp VARCHAR(80),
  PRIMARY KEY (CodigoCursoAp)
) WITHOUT ROWID;

-- The improvement courses that a job requires.
CREATE TABLE CargoCursoAperf (
  CodigoCargo INTEGER NOT NULL,
  CodigoCursoAp INTEGER NOT NULL,
  PRIMARY KEY (CodigoCargo, CodigoCursoAp)
) WITHOUT ROWID;

-- Formation courses: technical diplomas and degrees.
CREATE TABLE CursoFormacao (
  CodigoCursoForm INTEGER NOT NULL,
  DescrCursoForm VARCHAR(80),
  PRIMARY KEY (CodigoCursoForm)
) WITHOUT ROWID;

-- The formation courses that a job requires.
CREATE TABLE CargoCursoFormacao (
  CodigoCargo INTEGER NOT NULL,
  CodigoCursoForm INTEGER NOT NULL,
  PRIMARY KEY (CodigoCargo, CodigoCursoForm)
) WITHOUT ROWID;
