-- Lesson rates by education level, for teachers who have no agreed lesson types (FuncContratoProf).

-- A company's kinds of lesson, each paid by an event of its own.
CREATE TABLE TipoAula (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoTipoAula INTEGER NOT NULL,
  DescrTipoAula VARCHAR(50),
  CodigoEvento INTEGER,
  PRIMARY KEY (CodigoEmpresa, CodigoTipoAula)
) WITHOUT ROWID;

-- History of the hourly rate of a kind of lesson at an education level.
CREATE TABLE HoraAula (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoTipoAula INTEGER NOT NULL,
  GrauInstr INTEGER NOT NULL,
  DataInicial DATE NOT NULL,
  ValorHora REAL DEFAULT 0,
  PRIMARY KEY (CodigoEmpresa, CodigoTipoAula, GrauInstr, DataInicial)
) WITHOUT ROWID;

-- History of a teacher's own hourly rate, which replaces that of HoraAula.
CREATE TABLE FuncAula (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  CodigoTipoAula INTEGER NOT NULL,
  DataInicial DATE NOT NULL,
  ValorHora REAL DEFAULT 0,
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, CodigoTipoAula, DataInicial)
) WITHOUT ROWID;

-- History of a teacher's weekly timetable. The rows of one date are the whole timetable.
CREATE TABLE FuncHorProf (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  DataInicial DATE NOT NULL,
  DiaSemana INTEGER NOT NULL,  -- 1 Sunday to 7 Saturday
  CodigoEvento INTEGER NOT NULL,
  NumeroHoras INTEGER DEFAULT 0,  -- minutes of lessons on that day
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, DataInicial, DiaSemana, CodigoEvento)
) WITHOUT ROWID;
