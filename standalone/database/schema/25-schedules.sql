-- Work schedules: a cycle of days, each with a timetable.

-- Schedules, with their working loads in minutes.
CREATE TABLE Escala (
  CodigoEscala INTEGER NOT NULL,
  DescrEscala VARCHAR(50),
  CargaHorMensal INTEGER DEFAULT 13200,
  CargaHorSemanal INTEGER DEFAULT 2640,
  CargaHorDiaria INTEGER DEFAULT 440,
  PRIMARY KEY (CodigoEscala)
) WITHOUT ROWID;

-- The days of a schedule's cycle.
CREATE TABLE EscalaDetalhe (
  CodigoEscala INTEGER NOT NULL,
  Seq INTEGER NOT NULL,  -- day of the cycle: 1 is a Monday, 8 the Monday of a second week
  DiaSemana INTEGER,  -- 1 Sunday to 7 Saturday
  CodigoHorario INTEGER,
  PRIMARY KEY (CodigoEscala, Seq)
) WITHOUT ROWID;

-- Timetables of one day.
CREATE TABLE Horario (
  CodigoHorario INTEGER NOT NULL,
  DescrHorario VARCHAR(50),
  TipoHorario INTEGER DEFAULT 1,  -- 1 work, 2 day off, 3 holiday, 4 compensated, 5 weekly rest
  PRIMARY KEY (CodigoHorario)
) WITHOUT ROWID;

-- The working stretches of a timetable, in minutes after midnight. A day without work has none.
CREATE TABLE HorarioDetalhe (
  CodigoHorario INTEGER NOT NULL,
  Seq INTEGER NOT NULL,
  HoraEntrada INTEGER,
  HoraSaida INTEGER,
  NumeroHoras INTEGER DEFAULT 0,  -- length of the stretch in minutes
  PRIMARY KEY (CodigoHorario, Seq)
) WITHOUT ROWID;
