-- The time clock: the holidays, who is on the clock and when, the punches, and the payroll events that the time
-- calculation gives.

-- Holidays, by their scope: a national one has no state, a state's own has its state and no town, and a town's its
-- state and its town (Municipio), as the establishments name theirs. A day is a holiday for an establishment when it
-- is one for the country, its state or its town (VFeriadoEstab).
CREATE TABLE Feriado (
  Data DATE NOT NULL,
  SiglaEstado VARCHAR(2),
  CodigoMunic INTEGER,
  DescrFeriado VARCHAR(50),
  PRIMARY KEY (Data, SiglaEstado, CodigoMunic),
  CHECK (CodigoMunic IS NULL OR SiglaEstado IS NOT NULL)
);
-- The key holds nulls, which it would let repeat: a national holiday, or a state's, is one row of its day.
CREATE UNIQUE INDEX FeriadoChave ON Feriado (Data, coalesce(SiglaEstado, ''), coalesce(CodigoMunic, 0));

-- The periods in which a contract's hours are taken from the clock.
CREATE TABLE ControlePontoDet (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  DataInicial DATE NOT NULL,
  DataFinal DATE,  -- its last day
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, DataInicial)
) WITHOUT ROWID;

-- The punches of a contract, each on the day of work that it counts for. HoraBatida is minutes after that day's
-- midnight: a punch after the next midnight, of a shift that began the day before, is 1440 or more.
CREATE TABLE BatidaPonto (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  Data DATE NOT NULL,
  HoraBatida INTEGER NOT NULL,
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, Data, HoraBatida)
) WITHOUT ROWID;

-- The event that receives each kind of time that the calculation measures.
CREATE TABLE PontoEvento (
  CodigoEmpresa INTEGER NOT NULL,
  -- 1 overtime on a working day, 2 work on a weekly rest, day off or holiday, 3 night work, 4 absences and lateness
  TipoApuracao INTEGER NOT NULL,
  CodigoEvento INTEGER,
  PRIMARY KEY (CodigoEmpresa, TipoApuracao)
) WITHOUT ROWID;
