-- The transport passes behind the payslips' voucher lines (event 220, the employee's share): whoever rides to work gets,
-- for each of its lines, the fare's passes of every day at work in the month. The payslip shows what the passes are
-- worth as information (event 221), so that the voucher's cost to the employer is that less the share, which is 6 % of
-- the salary of the days paid but never more than the passes are worth.

INSERT INTO Evento (CodigoEvento, DescrEvento, TipoEvento, CodigoEstrut, CodigoProced, ReferEvento, IncideINSS,
                    IncideIRRF, IncideFGTS)
VALUES (221, 'Vale-Transporte Fornecido', 4, '01.01.17.02', 0, 6, 0, 0, 0);

-- Each schedule's working days of the demo's months: whether the day works on it, and how many have so far.
CREATE TEMP TABLE DemoScheduleDay (CodigoEscala INTEGER, Data DATE, Works INTEGER, SoFar INTEGER,
                                   PRIMARY KEY (CodigoEscala, Data)) WITHOUT ROWID;
INSERT INTO DemoScheduleDay
SELECT CodigoEscala, Data, Works, sum(Works) OVER (PARTITION BY CodigoEscala ORDER BY Data)
FROM (SELECT E.CodigoEscala, C.Data,
             EXISTS (SELECT 1 FROM EscalaDetalhe D JOIN Horario H ON H.CodigoHorario = D.CodigoHorario
                     WHERE D.CodigoEscala = E.CodigoEscala AND D.Seq = (strftime('%w', C.Data) + 6) % 7 + 1
                       AND H.TipoHorario = 1)
               AND C.Data NOT IN (SELECT Data FROM Feriado) AS Works
      FROM Escala E
      CROSS JOIN Calendario C
      WHERE C.Data BETWEEN (SELECT min(Compet) FROM DemoMonth) AND (SELECT max(LastDay) FROM DemoMonth));

-- A rider's days at work: those of the month on which its schedule works, from its hire to its dismissal, and neither
-- on leave nor in a vacation's rest, as the time clock counts them. Only a month with a leave or a rest in it is
-- counted day by day.
CREATE TEMP TABLE DemoRideDays (Payslip INTEGER PRIMARY KEY, Days INTEGER);
WITH Rider AS MATERIALIZED (
  SELECT P.Payslip, P.CodigoEmpresa, P.CodigoFuncContr, max(P.Compet, E.DataAdm) AS First,
         min(P.LastDay, coalesce(E.DataDem, P.LastDay)) AS Last,
         (SELECT S.CodigoEscala FROM FuncEscala S
          WHERE S.CodigoEmpresa = P.CodigoEmpresa AND S.CodigoFuncContr = P.CodigoFuncContr AND S.DataInicial <= P.LastDay
          ORDER BY S.DataInicial DESC LIMIT 1) AS CodigoEscala,
         EXISTS (SELECT 1 FROM Afastamento A
                 WHERE A.CodigoEmpresa = P.CodigoEmpresa AND A.CodigoFuncContr = P.CodigoFuncContr
                   AND A.DataAfast <= P.LastDay AND coalesce(A.DataTermino, '2099-12-31') >= P.Compet)
           OR EXISTS (SELECT 1 FROM VFeriasDescanso V
                      WHERE V.CodigoEmpresa = P.CodigoEmpresa AND V.CodigoFuncContr = P.CodigoFuncContr
                        AND V.DataInicio <= P.LastDay AND V.DataFim >= P.Compet) AS Away
  FROM DemoPayslip P
  CROSS JOIN DemoLine L ON L.Payslip = P.Payslip AND L.CodigoEvento = 220
  CROSS JOIN DemoEmployee E ON E.CodigoEmpresa = P.CodigoEmpresa AND E.CodigoFuncContr = P.CodigoFuncContr),
-- The leaves and rests of a month counted day by day, each worked out once rather than for each of its days.
Absence AS MATERIALIZED (
  SELECT R.Payslip, A.DataAfast AS Start, coalesce(A.DataTermino, '2099-12-31') AS Finish
  FROM Rider R
  CROSS JOIN Afastamento A ON A.CodigoEmpresa = R.CodigoEmpresa AND A.CodigoFuncContr = R.CodigoFuncContr
  WHERE R.Away AND A.DataAfast <= R.Last AND coalesce(A.DataTermino, '2099-12-31') >= R.First
  UNION ALL
  SELECT R.Payslip, V.DataInicio, V.DataFim
  FROM Rider R
  CROSS JOIN VFeriasDescanso V ON V.CodigoEmpresa = R.CodigoEmpresa AND V.CodigoFuncContr = R.CodigoFuncContr
  WHERE R.Away AND V.DataInicio <= R.Last AND V.DataFim >= R.First)
INSERT INTO DemoRideDays
SELECT R.Payslip, L.SoFar - F.SoFar + F.Works
FROM Rider R
JOIN DemoScheduleDay F ON F.CodigoEscala = R.CodigoEscala AND F.Data = R.First
JOIN DemoScheduleDay L ON L.CodigoEscala = R.CodigoEscala AND L.Data = R.Last
WHERE NOT R.Away
UNION ALL
SELECT R.Payslip, count(*)
FROM Rider R
JOIN DemoScheduleDay D ON D.CodigoEscala = R.CodigoEscala AND D.Data BETWEEN R.First AND R.Last AND D.Works
WHERE R.Away
  AND NOT EXISTS (SELECT 1 FROM Absence A WHERE A.Payslip = R.Payslip AND D.Data BETWEEN A.Start AND A.Finish)
GROUP BY R.Payslip;

INSERT INTO FuncValeTransporte (CodigoEmpresa, CodigoFuncContr, Compet, CodigoLinhaVT, ValorPasse, QtdePasse)
SELECT P.CodigoEmpresa, P.CodigoFuncContr, P.Compet, L.CodigoLinhaVT, V.ValorPasse, L.QtdePasseDia * R.Days
FROM DemoRideDays R
JOIN DemoPayslip P USING (Payslip)
JOIN FuncLinhaVT L ON L.CodigoEmpresa = P.CodigoEmpresa AND L.CodigoFuncContr = P.CodigoFuncContr
JOIN LinhaVT V ON V.CodigoLinhaVT = L.CodigoLinhaVT
WHERE R.Days > 0;

INSERT INTO DemoLine (Payslip, CodigoEvento, Valor, Refer)
SELECT P.Payslip, 221, round(sum(V.QtdePasse * V.ValorPasse), 2), sum(V.QtdePasse)
FROM DemoPayslip P
JOIN FuncValeTransporte V USING (CodigoEmpresa, CodigoFuncContr, Compet)
GROUP BY P.Payslip;

-- The share is at most what the passes are worth, and none without a pass.
UPDATE DemoLine AS S SET Valor = F.Valor
FROM DemoLine F
WHERE S.CodigoEvento = 220 AND F.Payslip = S.Payslip AND F.CodigoEvento = 221 AND F.Valor < S.Valor;

DELETE FROM DemoLine
WHERE CodigoEvento = 220 AND Payslip NOT IN (SELECT Payslip FROM DemoLine WHERE CodigoEvento = 221);
