-- The shapes of vacation that the receipts print, and the vacations of teachers. The file before gave every vacation
-- twenty days from early in a month; this one reshapes those of some profiles of 20-employees.sql.

-- The events of a vacation receipt. The payslip of the vacation's month repeats them and takes their net off again.
CREATE TEMP TABLE DemoVacationEvent (CodigoEvento INTEGER PRIMARY KEY);
INSERT INTO DemoVacationEvent VALUES (70), (72), (74), (75), (76), (77), (86), (242), (252), (902), (912);

-- whole: thirty days of rest. allowance-first, allowance-last: twenty days of rest and ten sold, which open or close
-- the vacation. doubled: the days of rest that fall after the concession period are paid twice. third-apart: the
-- constitutional third is paid on a receipt of its own. instalments: the pay comes in three instalments.
-- advance-13th: the advance of the 13th salary comes with the vacation. health-plan: the month's health plan is
-- charged on the vacation's receipt, as it must when the month pays no salary.
CREATE TEMP TABLE DemoVacationShape (Slot INTEGER, Shape TEXT, PRIMARY KEY (Slot, Shape)) WITHOUT ROWID;
INSERT INTO DemoVacationShape VALUES
  (1, 'allowance-first'), (3, 'whole'), (11, 'advance-13th'), (19, 'health-plan'), (20, 'whole'), (20, 'health-plan'),
  (20, 'instalments'), (29, 'third-apart'), (31, 'allowance-last'), (34, 'doubled'), (34, 'health-plan');

CREATE TEMP VIEW DemoShaped AS
SELECT E.*, S.Shape
FROM DemoEmployee E
JOIN DemoVacationShape S ON S.Slot = (E.N - 1) % 40 + 1
WHERE E.N <= (SELECT Employees FROM DemoSize);  -- the leavers that follow the profiles have shapes of their own

-- Teachers with more than one lesson type take their twenty days as the others do.
INSERT INTO ReciboFerias (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, DataFinalFerias, DiasFerias,
                          DataAviso, DataPgto, DataRetornoFerias)
SELECT CodigoEmpresa, CodigoFuncContr, max(A.DataInicial), Start, date(Start, '+19 days'), 20, Notice.Day, Paid.Day,
       date(Start, '+20 days')
FROM DemoEmployee E
JOIN DemoMonth ON Month = 3 + N % 10
JOIN DemoRestStart USING (Compet)
JOIN DemoWorkingDay Notice ON Notice.Due = date(Start, '-30 days')
JOIN DemoWorkingDay Paid ON Paid.Due = date(Compet, '-1 day')
JOIN PeriodoAquis A USING (CodigoEmpresa, CodigoFuncContr)
WHERE A.DataFinal < Compet AND Kind = 'teacher' AND instr(Traits, 'two-types') AND DataDem IS NULL
  AND NOT EXISTS (SELECT 1 FROM Afastamento
                  WHERE CodigoEmpresa = E.CodigoEmpresa AND CodigoFuncContr = E.CodigoFuncContr)
GROUP BY N;

-- A vacation of thirty days stays in one month: it starts on the first or, in a month of 31 days, the second day of its
-- month or of the next on which a rest may begin. Days sold that open it are worked, and the rest that follows them
-- may not begin on such a day either.
UPDATE ReciboFerias AS R
SET DataInicialFerias = S.First, DataFinalFerias = date(S.First, '+29 days'),
    DataAviso = (SELECT Day FROM DemoWorkingDay WHERE Due = date(S.First, '-30 days')),
    DataPgto = (SELECT Day FROM DemoWorkingDay WHERE Due = date(S.First, '-2 days')),
    DiasFerias = iif(S.Shape = 'whole', 30, 20), DiasAbono = iif(S.Shape = 'whole', 0, 10),
    DataAbono = CASE S.Shape WHEN 'allowance-first' THEN S.First WHEN 'allowance-last' THEN date(S.First, '+20 days')
                END,
    DataRetornoFerias = date(S.First, iif(S.Shape = 'allowance-last', '+20 days', '+30 days'))
FROM (SELECT CodigoEmpresa, CodigoFuncContr, Shape,
             (SELECT min(D.Data) FROM DemoRestDay D
              WHERE D.Data >= date(DataInicialFerias, 'start of month')
                AND date(D.Data, '+29 days') < date(D.Data, 'start of month', '+1 month')
                AND (Shape <> 'allowance-first' OR date(D.Data, '+10 days') IN (SELECT Data FROM DemoRestDay)))
               AS First
      FROM DemoShaped
      JOIN ReciboFerias USING (CodigoEmpresa, CodigoFuncContr)
      WHERE Shape IN ('whole', 'allowance-first', 'allowance-last')) S
WHERE R.CodigoEmpresa = S.CodigoEmpresa AND R.CodigoFuncContr = S.CodigoFuncContr;

-- The days of rest that fall after the concession period, twelve months from the year's end, are paid twice. The rest
-- ends on the day before the return, before any days sold that close the vacation.
UPDATE ReciboFerias AS R
SET DiasDobroFerias = min(R.DiasFerias, julianday(R.DataRetornoFerias) - 1 - julianday(date(A.DataFinal, '+12 months')))
FROM PeriodoAquis A
WHERE A.CodigoEmpresa = R.CodigoEmpresa AND A.CodigoFuncContr = R.CodigoFuncContr AND A.DataInicial = R.DataInicial
  AND date(R.DataRetornoFerias, '-1 day') > date(A.DataFinal, '+12 months');

-- Twenty days that end with November 2026, the demo's last month, from the earliest accrual year, whose concession
-- period may have ended by then: no thirty days of November may begin a rest.
UPDATE ReciboFerias AS R
SET DataInicial = S.DataInicial, DataInicialFerias = S.Start, DataFinalFerias = date(S.Start, '+19 days'),
    DiasFerias = 20, DataAviso = (SELECT Day FROM DemoWorkingDay WHERE Due = date(S.Start, '-30 days')),
    DataPgto = (SELECT Day FROM DemoWorkingDay WHERE Due = date(S.Start, '-2 days')),
    DataRetornoFerias = date(S.Start, '+20 days'),
    DiasDobroFerias = max(0, min(20, julianday(date(S.Start, '+19 days'))
                                       - julianday(date(S.DataFinal, '+12 months'))))
FROM (SELECT CodigoEmpresa, CodigoFuncContr, min(A.DataInicial) AS DataInicial, min(A.DataFinal) AS DataFinal,
             (SELECT max(Data) FROM DemoRestDay WHERE Data <= '2026-11-11') AS Start
      FROM DemoShaped
      JOIN PeriodoAquis A USING (CodigoEmpresa, CodigoFuncContr)
      WHERE Shape = 'doubled'
      GROUP BY 1, 2) S
WHERE R.CodigoEmpresa = S.CodigoEmpresa AND R.CodigoFuncContr = S.CodigoFuncContr;

-- The advance of the 13th salary is paid from February to November.
UPDATE ReciboFerias SET PagaAdto13 = 1
WHERE (CodigoEmpresa, CodigoFuncContr) IN (SELECT CodigoEmpresa, CodigoFuncContr FROM DemoShaped
                                           WHERE Shape = 'advance-13th')
  AND strftime('%m', DataInicialFerias) NOT IN ('01', '12');
UPDATE ReciboFerias SET PagaUmTerco = 0
WHERE (CodigoEmpresa, CodigoFuncContr) IN (SELECT CodigoEmpresa, CodigoFuncContr FROM DemoShaped
                                           WHERE Shape = 'third-apart');

-- An accrual year owes what its receipts have not taken, its rest and its days sold apart; one that ended in time to be
-- taken before the demo's months was taken whole.
WITH Taken AS (
  SELECT A.CodigoEmpresa, A.CodigoFuncContr, A.DataInicial,
         coalesce(sum(R.DiasFerias + R.DiasAbono), iif(A.DataFinal < (SELECT DataFinal FROM DemoTakenBefore), 30, 0))
           AS Days,
         coalesce(sum(R.DiasAbono), 0) AS Sold
  FROM PeriodoAquis A
  LEFT JOIN ReciboFerias R ON R.CodigoEmpresa = A.CodigoEmpresa AND R.CodigoFuncContr = A.CodigoFuncContr
    AND R.DataInicial = A.DataInicial AND R.SeqReciboFerias = 1
  WHERE (A.CodigoEmpresa, A.CodigoFuncContr) IN (SELECT CodigoEmpresa, CodigoFuncContr FROM DemoShaped
                                                 UNION
                                                 SELECT CodigoEmpresa, CodigoFuncContr FROM DemoEmployee
                                                 WHERE Kind = 'teacher' AND N <= (SELECT Employees FROM DemoSize))
  GROUP BY 1, 2, 3)
UPDATE PeriodoAquis AS A SET DiasJaPagos = T.Days - T.Sold, DiasAbono = T.Sold, SitPeriodo = iif(T.Days >= 30, 2, 1)
FROM Taken T
WHERE T.CodigoEmpresa = A.CodigoEmpresa AND T.CodigoFuncContr = A.CodigoFuncContr AND T.DataInicial = A.DataInicial;
