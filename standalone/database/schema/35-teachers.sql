-- Teachers' lesson types, loads and rates.

-- A company's lesson types.
CREATE TABLE ProfTipoAula (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoProfTipoAula INTEGER NOT NULL,
  DescrProfTipoAula VARCHAR(50),
  CodigoTipoAulaNot INTEGER,  -- the type that pays these lessons at night
  Insalubre INTEGER DEFAULT 0,
  PRIMARY KEY (CodigoEmpresa, CodigoProfTipoAula)
) WITHOUT ROWID;

-- History of a teacher's weekly load in one lesson type.
CREATE TABLE FuncContratoProf (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  CodigoProfTipoAula INTEGER NOT NULL,
  DataInicial DATE NOT NULL,
  DataFinal DATE,
  QtdeHoraDiurna INTEGER DEFAULT 0,  -- minutes a week, by day
  QtdeHoraNoturna INTEGER DEFAULT 0,  -- minutes a week, at night
  IndiceSemanal REAL DEFAULT 4.5,  -- weeks paid in a month
  IndiceDSR REAL DEFAULT 0.75,  -- weeks added for the weekly rest
  Status INTEGER DEFAULT 1,  -- 1 active, 2 ended
  CodigoMotivo INTEGER,
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, CodigoProfTipoAula, DataInicial)
) WITHOUT ROWID;

-- History of a teacher's hourly rate in one lesson type.
CREATE TABLE FuncSalarioProf (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  CodigoProfTipoAula INTEGER NOT NULL,
  DataInicial DATE NOT NULL,
  SeqFuncSalario INTEGER NOT NULL DEFAULT 1,
  ValorAula REAL DEFAULT 0,
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, CodigoProfTipoAula, DataInicial, SeqFuncSalario)
) WITHOUT ROWID;

-- A teacher's load by weekday.
CREATE TABLE FuncEscalaProfDet (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  CodigoProfTipoAula INTEGER NOT NULL,
  DataInicial DATE NOT NULL,
  DiaSemana INTEGER NOT NULL,  -- 1 Sunday to 7 Saturday
  CodigoHorario INTEGER,
  QtdeHoraDiurna INTEGER DEFAULT 0,
  QtdeHoraNoturna INTEGER DEFAULT 0,
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, CodigoProfTipoAula, DataInicial, DiaSemana)
) WITHOUT ROWID;
