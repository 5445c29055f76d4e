-- When employees are away or leave. Their pay follows from these rows.

WITH Leave(Trait, DataAfast, DataTermino, CodigoSit, DiasLicMedica) AS (VALUES
  ('maternity', '2026-08-20', '2026-12-17', 6, 0),
  ('sick', '2026-10-26', NULL, 3, 15),
  ('accident', '2026-03-09', '2026-04-10', 4, 15),
  ('absent', '2026-11-16', '2026-11-17', 10, 2),
  ('childbirth', '2026-01-12', '2026-05-11', 6, 0))
INSERT INTO Afastamento (CodigoEmpresa, CodigoFuncContr, DataAfast, DataTermino, CodigoSit, DiasLicMedica)
SELECT CodigoEmpresa, CodigoFuncContr, DataAfast, DataTermino, CodigoSit, DiasLicMedica
FROM DemoEmployee
JOIN Leave ON instr(Traits, Trait);

-- One unexcused day in every odd month, which loses the week's rest.
INSERT INTO Afastamento (CodigoEmpresa, CodigoFuncContr, DataAfast, DataTermino, CodigoSit, QtdeHoraFalta, PerdeDSR)
SELECT CodigoEmpresa, CodigoFuncContr, date(Compet, '+3 days', 'weekday 2'), date(Compet, '+3 days', 'weekday 2'), 99,
       440, 1
FROM DemoEmployee
JOIN DemoMonth ON Month % 2 = 1 AND Compet > DataAdm
WHERE instr(Traits, 'absent');

-- Accrual years that end in 2025 or later, for those who earn vacation.
WITH Year(Number) AS (VALUES (2024), (2025), (2026))
INSERT INTO PeriodoAquis (CodigoEmpresa, CodigoFuncContr, DataInicial, DataFinal, DataLimPgto)
SELECT CodigoEmpresa, CodigoFuncContr, Since, date(Since, '+1 year', '-1 day'), date(Since, '+23 months')
FROM (SELECT *, date(DataAdm, (Number - substr(DataAdm, 1, 4)) || ' years') AS Since FROM DemoEmployee, Year)
WHERE Since BETWEEN DataAdm AND coalesce(DataDem, '2026-11-30')
  AND Kind NOT IN ('director', 'director-fgts', 'intermittent');

-- A vacation of twenty days begins on the first day from the third of its month on which a rest may.
CREATE TEMP TABLE DemoRestStart (Compet DATE PRIMARY KEY, Start DATE);
INSERT INTO DemoRestStart
SELECT Compet, (SELECT min(Data) FROM DemoRestDay WHERE Data BETWEEN date(Compet, '+2 days') AND date(Compet, '+9 days'))
FROM DemoMonth;

-- A vacation is paid, and its notice given, on a working day: the last one, Monday to Friday and not a holiday, on or
-- before the day on which it is due.
CREATE TEMP TABLE DemoWorkingDay (Due DATE PRIMARY KEY, Day DATE) WITHOUT ROWID;
INSERT INTO DemoWorkingDay
SELECT Data, Workday FROM DemoWorkday WHERE Data BETWEEN '2024-01-01' AND '2028-12-31';

-- An accrual year that ended by the first of October 2025 was taken before the demo's months, whose thirty days fit in
-- before them; a later one is taken by a receipt of the demo's, or is owed.
CREATE TEMP TABLE DemoTakenBefore (DataFinal DATE);
INSERT INTO DemoTakenBefore VALUES ('2025-10-02');

-- Twenty days from that day of a month: November for the trait, else a month that follows from the row number, paid on
-- the last working day of the month before. They are taken from the oldest accrual year complete by then that is owed,
-- else from the latest one complete.
INSERT INTO ReciboFerias (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, DataFinalFerias, DiasFerias,
                          DataAviso, DataPgto, DataRetornoFerias)
SELECT CodigoEmpresa, CodigoFuncContr,
       coalesce(min(A.DataInicial) FILTER (WHERE A.DataFinal >= (SELECT DataFinal FROM DemoTakenBefore)),
                max(A.DataInicial)),
       Start, date(Start, '+19 days'), 20, Notice.Day, Paid.Day,
       date(Start, '+20 days')
FROM DemoEmployee E
JOIN DemoMonth ON Month = iif(instr(Traits, 'vacation'), 13, 3 + N % 10)
JOIN DemoRestStart USING (Compet)
JOIN DemoWorkingDay Notice ON Notice.Due = date(Start, '-30 days')
JOIN DemoWorkingDay Paid ON Paid.Due = date(Compet, '-1 day')
JOIN PeriodoAquis A USING (CodigoEmpresa, CodigoFuncContr)
WHERE A.DataFinal < Compet AND Kind IN ('monthly', 'hourly') AND DataDem IS NULL
  AND NOT EXISTS (SELECT 1 FROM Afastamento
                  WHERE CodigoEmpresa = E.CodigoEmpresa AND CodigoFuncContr = E.CodigoFuncContr)
GROUP BY N;

UPDATE PeriodoAquis SET SitPeriodo = 2, DiasJaPagos = 30 WHERE DataFinal < (SELECT DataFinal FROM DemoTakenBefore);
UPDATE PeriodoAquis SET SitPeriodo = 1, DiasJaPagos = 20
WHERE (CodigoEmpresa, CodigoFuncContr, DataInicial) IN
      (SELECT CodigoEmpresa, CodigoFuncContr, DataInicial FROM ReciboFerias);
-- A leaver has taken every complete year whose thirty days fit before the stored payrolls, which pay no vacation of
-- theirs; the termination pays the later ones, and the running one. One with overdue vacations took none of the years
-- stored, so the termination pays them too, the older past its concession.
UPDATE PeriodoAquis AS A
SET SitPeriodo = iif(A.DataFinal < E.DataDem, iif(A.DataFinal < (SELECT DataFinal FROM DemoTakenBefore), 2, 1), 3),
    DiasJaPagos = iif(A.DataFinal < E.DataDem AND A.DataFinal < (SELECT DataFinal FROM DemoTakenBefore), 30, 0)
FROM DemoEmployee E
WHERE E.CodigoEmpresa = A.CodigoEmpresa AND E.CodigoFuncContr = A.CodigoFuncContr AND E.DataDem IS NOT NULL;
UPDATE PeriodoAquis AS A SET SitPeriodo = 1, DiasJaPagos = 0
FROM DemoEmployee E
WHERE E.CodigoEmpresa = A.CodigoEmpresa AND E.CodigoFuncContr = A.CodigoFuncContr AND instr(E.Traits, 'overdue')
  AND A.DataFinal < E.DataDem;

-- A contract ends with its probation, or after thirty days of notice, worked.
INSERT INTO Rescisao (CodigoEmpresa, CodigoFuncContr, DataResc, DataPgtoResc, CodigoCausa, AvisoPrevio, DataAvPrevio,
                      DiasAvisoTrab, DiasSaldoSalario, CodigoPerCalculo)
SELECT CodigoEmpresa, CodigoFuncContr, DataDem, date(DataDem, '+9 days'),
       iif(Notice, iif(CodigoFuncPessoa % 2 = 1, 2, 4), 6), Notice, iif(Notice, date(DataDem, '-30 days'), NULL),
       Notice * 30,
       -- The balance's days, as the termination pays them: a whole month is 30 days.
       min(30, iif(DataDem = date(DataDem, 'start of month', '+1 month', '-1 day')
                   AND DataAdm <= date(DataDem, 'start of month'), 30,
                   julianday(DataDem) - julianday(max(date(DataDem, 'start of month'), DataAdm)) + 1)),
       CodigoPerCalculo
FROM (SELECT *, DataDem > DataContProrrog AS Notice FROM FuncContrato WHERE DataDem IS NOT NULL)
JOIN PeriodoCalculo USING (CodigoEmpresa)
WHERE CodigoTipoCalc = 1 AND Compet = date(DataDem, 'start of month');
