-- The punches of November 2026, which give the clock the hours that the month's payroll pays: a minute or two early
-- in and late out, which the clock tolerates, and on the days of overtime the timetable to the minute and a longer
-- stay after it. The overtime of the payslip is shared among the working days on which (day + profile) % 4 = 1, but
-- the 12th, on which some miss the last punch, which leaves that day unmeasured; where those would bear more than the
-- two hours a day that the law allows (art. 59), the next working days take a share too, and the 12th last, whose
-- last punch is then kept. Nobody works a rest day or a holiday, and nobody is late: the payroll pays no work at
-- 100 % and deducts only the absences recorded as leave, whose days have no punches. The day of a work accident that
-- stopped the worker, whose leave begins the next day, is punched only up to the accident, and bears no overtime. A
-- time before the day's first entry is on the next day.
CREATE TEMP TABLE DemoAccidentDay AS
SELECT CodigoEmpresa, CodigoFuncContr, DataAcid AS Data, HoraAfast FROM AcidTrab WHERE HouveAfast = 1;

CREATE TEMP TABLE DemoOvertimeDay AS
WITH Owed AS (
  SELECT P.CodigoEmpresa, P.CodigoFuncContr, CAST(L.Refer AS INTEGER) AS Minutes
  FROM DemoLine L
  JOIN DemoPayslip P USING (Payslip)
  WHERE P.Compet = '2026-11-01' AND L.CodigoEvento = 30),
     -- The working days that may bear overtime, those of the rule first.
     Open AS (
  SELECT C.CodigoEmpresa, C.CodigoFuncContr, C.Data, O.Minutes,
         row_number() OVER (PARTITION BY C.CodigoEmpresa, C.CodigoFuncContr
                            ORDER BY C.Dia = 12, (C.Dia + C.N) % 4 <> 1, C.Data) AS Rank,
         sum(C.Dia <> 12 AND (C.Dia + C.N) % 4 = 1) OVER (PARTITION BY C.CodigoEmpresa, C.CodigoFuncContr)
           AS Preferred
  FROM DemoClockDay C
  JOIN Owed O USING (CodigoEmpresa, CodigoFuncContr)
  JOIN Horario T ON T.CodigoHorario = C.CodigoHorario AND T.TipoHorario = 1
  WHERE NOT C.Feriado
    AND NOT EXISTS (SELECT 1 FROM DemoAccidentDay A
                    WHERE A.CodigoEmpresa = C.CodigoEmpresa AND A.CodigoFuncContr = C.CodigoFuncContr
                      AND A.Data = C.Data)),
     Chosen AS (
  SELECT CodigoEmpresa, CodigoFuncContr, Data, Minutes,
         row_number() OVER (PARTITION BY CodigoEmpresa, CodigoFuncContr ORDER BY Data) AS I,
         count(*) OVER (PARTITION BY CodigoEmpresa, CodigoFuncContr) AS K
  FROM Open
  -- Enough days that none bears more than 120 minutes.
  WHERE Rank <= max(Preferred, (Minutes + 119) / 120))
SELECT CodigoEmpresa, CodigoFuncContr, Data, Minutes / K + (I <= Minutes % K) AS Extra FROM Chosen;

CREATE TEMP TABLE DemoPunch AS
SELECT N, CodigoEmpresa, CodigoFuncContr, Data, Dia, Seq, LastStretch, Overtime, Entrada,
       iif(Saida > Accident, Accident, Saida) AS Saida
FROM (SELECT C.N, C.CodigoEmpresa, C.CodigoFuncContr, C.Data, C.Dia, H.Seq,
             H.Seq = Last.Seq AND A.HoraAfast IS NULL AS LastStretch, O.Extra IS NOT NULL AS Overtime,
             iif(H.HoraEntrada < First.HoraEntrada, 1440, 0) + H.HoraEntrada
               - iif(O.Extra IS NULL, (C.N + C.Dia) % 3, 0) AS Entrada,
             iif(H.HoraSaida < First.HoraEntrada, 1440, 0) + H.HoraSaida
               + iif(O.Extra IS NULL, (C.N * 2 + C.Dia) % 3, iif(H.Seq = Last.Seq, O.Extra, 0)) AS Saida,
             iif(A.HoraAfast < First.HoraEntrada, 1440, 0) + A.HoraAfast AS Accident
FROM DemoClockDay C
JOIN Horario T ON T.CodigoHorario = C.CodigoHorario AND T.TipoHorario = 1
JOIN HorarioDetalhe H ON H.CodigoHorario = C.CodigoHorario
JOIN HorarioDetalhe First ON First.CodigoHorario = C.CodigoHorario AND First.Seq = 1
JOIN (SELECT CodigoHorario, max(Seq) AS Seq FROM HorarioDetalhe GROUP BY CodigoHorario) Last
  ON Last.CodigoHorario = C.CodigoHorario
LEFT JOIN DemoOvertimeDay O ON O.CodigoEmpresa = C.CodigoEmpresa AND O.CodigoFuncContr = C.CodigoFuncContr
  AND O.Data = C.Data
LEFT JOIN DemoAccidentDay A ON A.CodigoEmpresa = C.CodigoEmpresa AND A.CodigoFuncContr = C.CodigoFuncContr
  AND A.Data = C.Data
WHERE NOT C.Feriado)
WHERE Accident IS NULL OR Entrada < Accident;

INSERT INTO BatidaPonto (CodigoEmpresa, CodigoFuncContr, Data, HoraBatida)
SELECT CodigoEmpresa, CodigoFuncContr, Data, Entrada FROM DemoPunch
UNION ALL
SELECT CodigoEmpresa, CodigoFuncContr, Data, Saida FROM DemoPunch
WHERE NOT (LastStretch AND N % 11 = 3 AND Dia = 12 AND NOT Overtime);
