-- The days at work of each payslip's month: those on which the contract's schedule works, but the holidays of the
-- payslip's establishment, from its hire to its dismissal, and neither absent, on leave nor in a vacation's rest, as
-- the time clock counts them. The meal vouchers (60-deductions.sql) and the transport passes (63-transport-passes.sql) are given for them, and a month's
-- overtime is at most two hours on each of them (art. 59, 50-earnings.sql), which the time clock spreads so.

-- A schedule's cycle of days begins on the Monday of the week in which the contract took it, its day 1 (Seq) being
-- that Monday: a week's days are its weekdays, but a shorter cycle, as the 12 x 36's two days, falls on other weekdays
-- from one week to the next. Counted from a Monday of long ago, a cycle stands in one of as many phases as it has days
-- (a week's always in the first), and a contract's spell on the schedule in the one of its Monday.
CREATE TEMP TABLE DemoCycle (CodigoEscala INTEGER PRIMARY KEY, Days INTEGER) WITHOUT ROWID;
INSERT INTO DemoCycle SELECT CodigoEscala, max(Seq) FROM EscalaDetalhe GROUP BY CodigoEscala;

-- Each schedule's working days of the demo's months in each phase that a contract's spell uses, at each establishment,
-- whose holidays are not worked: whether the day works on it, and how many have so far.
CREATE TEMP TABLE DemoScheduleDay (CodigoEscala INTEGER, Phase INTEGER, CodigoEmpresa INTEGER, CodigoEstab INTEGER,
                                   Data DATE, Works INTEGER, SoFar INTEGER,
                                   PRIMARY KEY (CodigoEscala, Phase, CodigoEmpresa, CodigoEstab, Data)) WITHOUT ROWID;
INSERT INTO DemoScheduleDay
SELECT CodigoEscala, Phase, CodigoEmpresa, CodigoEstab, Data, Works,
       sum(Works) OVER (PARTITION BY CodigoEscala, Phase, CodigoEmpresa, CodigoEstab ORDER BY Data)
FROM (SELECT E.CodigoEscala, E.Phase, W.CodigoEmpresa, W.CodigoEstab, C.Data,
             EXISTS (SELECT 1 FROM EscalaDetalhe D JOIN Horario H ON H.CodigoHorario = D.CodigoHorario
                     WHERE D.CodigoEscala = E.CodigoEscala
                       AND D.Seq = ((CAST(julianday(C.Data) - julianday('2000-01-03') AS INTEGER) - E.Phase) % E.Days
                                    + E.Days) % E.Days + 1
                       AND H.TipoHorario = 1)
               AND NOT EXISTS (SELECT 1 FROM DemoHoliday H
                               WHERE H.CodigoEmpresa = W.CodigoEmpresa AND H.CodigoEstab = W.CodigoEstab
                                 AND H.Data = C.Data) AS Works
      FROM (SELECT DISTINCT S.CodigoEscala, Y.Days,
                   (CAST(julianday(S.DataInicial) - julianday('2000-01-03')
                         - (strftime('%w', S.DataInicial) + 6) % 7 AS INTEGER) % Y.Days + Y.Days) % Y.Days AS Phase
            FROM FuncEscala S JOIN DemoCycle Y ON Y.CodigoEscala = S.CodigoEscala) E
      CROSS JOIN Estab W
      CROSS JOIN Calendario C
      WHERE C.Data BETWEEN (SELECT min(Compet) FROM DemoMonth) AND (SELECT max(LastDay) FROM DemoMonth));

-- Each schedule row's days: from the day the contract took it to the day before the next, the first also before it, as
-- the time clock counts the days before a contract's first row.
CREATE TEMP TABLE DemoScheduleSpell (CodigoEmpresa INTEGER, CodigoFuncContr INTEGER, Start DATE, Finish DATE,
                                     CodigoEscala INTEGER, Phase INTEGER,
                                     PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, Start)) WITHOUT ROWID;
INSERT INTO DemoScheduleSpell
SELECT S.CodigoEmpresa, S.CodigoFuncContr,
       CASE WHEN lag(S.DataInicial) OVER Spells IS NULL THEN '0000-01-01' ELSE S.DataInicial END,
       coalesce(date(lead(S.DataInicial) OVER Spells, '-1 day'), '9999-12-31'), S.CodigoEscala,
       (CAST(julianday(S.DataInicial) - julianday('2000-01-03')
             - (strftime('%w', S.DataInicial) + 6) % 7 AS INTEGER) % Y.Days + Y.Days) % Y.Days
FROM FuncEscala S JOIN DemoCycle Y ON Y.CodigoEscala = S.CodigoEscala
WINDOW Spells AS (PARTITION BY S.CodigoEmpresa, S.CodigoFuncContr ORDER BY S.DataInicial);

-- Only the payslips that give vouchers or may pay overtime are counted: every kind but interns, directors and
-- intermittent workers, and whoever rides or works overtime. Each day counts by the schedule in force on it: a month
-- is counted in a part for each schedule row that it spans. The days of the spans away, worked out once for each span
-- and part rather than day by day, come off those of the contract in the month; a span that an earlier one overlaps
-- takes only its days after that one's.
CREATE TEMP TABLE DemoWorkDays (Payslip INTEGER PRIMARY KEY, Days INTEGER);
WITH Month AS MATERIALIZED (
  SELECT P.Payslip, P.CodigoEmpresa, P.CodigoFuncContr, P.CodigoEstab, max(P.Compet, E.DataAdm) AS First,
         min(P.LastDay, coalesce(E.DataDem, P.LastDay)) AS Last
  FROM DemoPayslip P
  CROSS JOIN DemoEmployee E ON E.N = P.N
  WHERE P.Days > 0 AND (P.Kind NOT IN ('intermittent', 'intern', 'director', 'director-fgts')
                        OR instr(P.Traits, 'transport') OR instr(P.Traits, 'overtime'))),
Counted AS MATERIALIZED (
  SELECT M.Payslip, M.CodigoEmpresa, M.CodigoFuncContr, M.CodigoEstab, max(M.First, S.Start) AS First,
         min(M.Last, S.Finish) AS Last, S.CodigoEscala, S.Phase
  FROM Month M
  CROSS JOIN DemoScheduleSpell S ON S.CodigoEmpresa = M.CodigoEmpresa AND S.CodigoFuncContr = M.CodigoFuncContr
    AND S.Start <= M.Last AND S.Finish >= M.First),
Span AS MATERIALIZED (
  SELECT CodigoEmpresa, CodigoFuncContr, DataAfast AS Start, coalesce(DataTermino, '2099-12-31') AS Finish
  FROM Afastamento
  UNION ALL
  SELECT CodigoEmpresa, CodigoFuncContr, DataInicio, DataFim FROM VFeriasDescanso),
-- Each span's days within a part of a month of the contract.
Clipped AS MATERIALIZED (
  SELECT C.Payslip, C.First AS Part, C.CodigoEscala, C.Phase, C.CodigoEmpresa, C.CodigoEstab,
         max(S.Start, C.First) AS Start,
         min(S.Finish, C.Last) AS Finish
  FROM Span S
  CROSS JOIN DemoPayslip P ON P.CodigoEmpresa = S.CodigoEmpresa AND P.CodigoFuncContr = S.CodigoFuncContr
                          AND P.Compet BETWEEN date(S.Start, 'start of month') AND S.Finish
  CROSS JOIN Counted C ON C.Payslip = P.Payslip
  WHERE max(S.Start, C.First) <= min(S.Finish, C.Last)),
Unioned AS (
  SELECT Payslip, CodigoEscala, Phase, CodigoEmpresa, CodigoEstab, Finish,
         max(Start, coalesce(date(max(Finish) OVER (PARTITION BY Payslip, Part ORDER BY Start, Finish
                                                    ROWS BETWEEN UNBOUNDED PRECEDING AND 1 PRECEDING), '+1 day'),
                             Start)) AS Start
  FROM Clipped),
Away AS MATERIALIZED (
  SELECT U.Payslip, sum(L.SoFar - F.SoFar + F.Works) AS Days
  FROM Unioned U
  JOIN DemoScheduleDay F ON F.CodigoEscala = U.CodigoEscala AND F.Phase = U.Phase
    AND F.CodigoEmpresa = U.CodigoEmpresa AND F.CodigoEstab = U.CodigoEstab AND F.Data = U.Start
  JOIN DemoScheduleDay L ON L.CodigoEscala = U.CodigoEscala AND L.Phase = U.Phase
    AND L.CodigoEmpresa = U.CodigoEmpresa AND L.CodigoEstab = U.CodigoEstab AND L.Data = U.Finish
  WHERE U.Start <= U.Finish
  GROUP BY U.Payslip),
Present AS (
  SELECT C.Payslip, sum(L.SoFar - F.SoFar + F.Works) AS Days
  FROM Counted C
  JOIN DemoScheduleDay F ON F.CodigoEscala = C.CodigoEscala AND F.Phase = C.Phase
    AND F.CodigoEmpresa = C.CodigoEmpresa AND F.CodigoEstab = C.CodigoEstab AND F.Data = C.First
  JOIN DemoScheduleDay L ON L.CodigoEscala = C.CodigoEscala AND L.Phase = C.Phase
    AND L.CodigoEmpresa = C.CodigoEmpresa AND L.CodigoEstab = C.CodigoEstab AND L.Data = C.Last
  GROUP BY C.Payslip)
INSERT INTO DemoWorkDays
SELECT C.Payslip, C.Days - coalesce(A.Days, 0)
FROM Present C
LEFT JOIN Away A ON A.Payslip = C.Payslip
ORDER BY C.Payslip;
