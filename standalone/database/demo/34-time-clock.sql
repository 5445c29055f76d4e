-- The time clock: a night shift, and the days of November 2026 of those who keep hours, whose punches follow the
-- month's payroll (61-time-clock-punches.sql).

-- Work on a rest day or a holiday is paid at 100 %.
INSERT INTO Evento (CodigoEvento, DescrEvento, TipoEvento, CodigoEstrut, CodigoProced, ReferEvento, ValorCalculo,
                    IncideINSS, IncideIRRF, IncideFGTS) VALUES
  (31, 'Horas Extras 100%', 1, '01.01.09.01', 0, 1, 100, 1, 1, 1);
-- Each company's events for overtime, work on rest days, night work and absences.
WITH K(Kind, Event) AS (VALUES (1, 30), (2, 31), (3, 34), (4, 200))
INSERT INTO PontoEvento (CodigoEmpresa, TipoApuracao, CodigoEvento) SELECT CodigoEmpresa, Kind, Event FROM Empresa, K;

-- The night shift, from 21:00 to 05:00 with an hour's rest at 01:00, Monday to Friday. Its monthly load is the
-- others', so that the pay of those who work it stays as it was.
INSERT INTO Escala (CodigoEscala, DescrEscala, CargaHorMensal, CargaHorSemanal, CargaHorDiaria) VALUES
  (5, 'Noturno - segunda a sexta', 13200, 2640, 440);
INSERT INTO Horario (CodigoHorario, DescrHorario, TipoHorario) VALUES (11, '21:00-01:00 02:00-05:00', 1);
INSERT INTO HorarioDetalhe (CodigoHorario, Seq, HoraEntrada, HoraSaida, NumeroHoras) VALUES
  (11, 1, 1260, 60, 240), (11, 2, 120, 300, 180);
WITH D(Seq) AS (VALUES (1), (2), (3), (4), (5), (6), (7))
INSERT INTO EscalaDetalhe (CodigoEscala, Seq, DiaSemana, CodigoHorario)
SELECT 5, Seq, Seq % 7 + 1, CASE Seq WHEN 7 THEN 3 WHEN 6 THEN 6 ELSE 11 END FROM D;
UPDATE FuncEscala SET CodigoEscala = 5
WHERE (CodigoEmpresa, CodigoFuncContr) IN (SELECT CodigoEmpresa, CodigoFuncContr FROM DemoEmployee
                                           WHERE instr(Traits, 'night'));

-- Those who keep hours are on the clock in November 2026, while employed.
INSERT INTO ControlePontoDet (CodigoEmpresa, CodigoFuncContr, DataInicial, DataFinal)
SELECT CodigoEmpresa, CodigoFuncContr, '2026-11-01', '2026-11-30'
FROM DemoEmployee
WHERE Kind IN ('monthly', 'hourly', 'commission', 'daily', 'apprentice', 'green-yellow')
  AND DataAdm <= '2026-11-30' AND (DataDem IS NULL OR DataDem >= '2026-11-01');

-- Each day on the clock and at work, with the timetable of the schedule's day.
CREATE TEMP TABLE DemoClockDay AS
WITH RECURSIVE Day(Data) AS (SELECT '2026-11-01' UNION ALL SELECT date(Data, '+1 day') FROM Day WHERE Data < '2026-11-30'),
     -- Each day's number and its count of days from Monday 03/01/2000, worked out once rather than for each contract.
     Dated AS MATERIALIZED (SELECT Data, CAST(strftime('%d', Data) AS INTEGER) AS Dia,
                                   CAST(julianday(Data) - julianday('2000-01-03') AS INTEGER) AS Since2000
                            FROM Day),
     -- Each contract's schedule, found once rather than for each day: its cycle of days begins on the Monday of the
     -- week in which the contract took it, as the time clock counts it, so that a week's days are its weekdays and a
     -- shorter cycle, as the 12 x 36's two days, falls on other weekdays from one week to the next.
     Schedule AS MATERIALIZED (
       SELECT S.CodigoEmpresa, S.CodigoFuncContr, S.CodigoEscala, Y.Days,
              CAST(julianday(S.DataInicial) - julianday('2000-01-03') - (strftime('%w', S.DataInicial) + 6) % 7
                   AS INTEGER) AS CycleStart
       FROM FuncEscala S
       JOIN (SELECT CodigoEscala, max(Seq) AS Days FROM EscalaDetalhe GROUP BY CodigoEscala) Y
         ON Y.CodigoEscala = S.CodigoEscala
       WHERE S.DataInicial = (SELECT max(DataInicial) FROM FuncEscala
                              WHERE CodigoEmpresa = S.CodigoEmpresa AND CodigoFuncContr = S.CodigoFuncContr
                                AND DataInicial <= '2026-11-30')),
     -- The days of rest, worked out once for each receipt rather than for each day.
     Rest AS MATERIALIZED (SELECT CodigoEmpresa, CodigoFuncContr, DataInicio, DataFim FROM VFeriasDescanso)
SELECT E.N, E.CodigoEmpresa, E.CodigoFuncContr, E.Traits, Data, Dia, D.CodigoHorario,
       -- A holiday of the establishment in which the contract works on the day.
       EXISTS (SELECT 1 FROM DemoHoliday H
               WHERE H.CodigoEmpresa = E.CodigoEmpresa AND H.Data = Dated.Data
                 AND H.CodigoEstab = (SELECT L.CodigoEstab FROM FuncLocal L
                                      WHERE L.CodigoEmpresa = E.CodigoEmpresa AND L.CodigoFuncContr = E.CodigoFuncContr
                                        AND L.DataTransf <= Dated.Data
                                      ORDER BY L.DataTransf DESC LIMIT 1)) AS Feriado
-- From the spans on the clock, in the contracts' order: the days of those who keep no hours are never read.
FROM ControlePontoDet C
CROSS JOIN DemoEmployee E USING (CodigoEmpresa, CodigoFuncContr)
CROSS JOIN Schedule S USING (CodigoEmpresa, CodigoFuncContr)
CROSS JOIN Dated ON Data BETWEEN C.DataInicial AND C.DataFinal AND Data >= E.DataAdm AND (E.DataDem IS NULL OR Data <= E.DataDem)
CROSS JOIN EscalaDetalhe D ON D.CodigoEscala = S.CodigoEscala
  AND D.Seq = ((Since2000 - S.CycleStart) % S.Days + S.Days) % S.Days + 1
WHERE NOT EXISTS (SELECT 1 FROM Afastamento A
                  WHERE A.CodigoEmpresa = E.CodigoEmpresa AND A.CodigoFuncContr = E.CodigoFuncContr
                    AND Data BETWEEN A.DataAfast AND coalesce(A.DataTermino, '2099-12-31'))
  AND NOT EXISTS (SELECT 1 FROM Rest R
                  WHERE R.CodigoEmpresa = E.CodigoEmpresa AND R.CodigoFuncContr = E.CodigoFuncContr
                    AND Data BETWEEN R.DataInicio AND R.DataFim);
