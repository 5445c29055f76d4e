-- The shares of every calculated event by allocation key (CalculoRateio), which no later script reads: the service
-- takers' of 90-allocation-and-lessons.sql with their totals and their part of the employer's share, then the cost
-- centres' and lesson types' of the companies that allocate their whole payroll, as 95-allocation-keys.sql chose them
-- for each contract (DemoAllocated, Way) and split its taxes. The demo writes them beside the provisions, on a copy of
-- the database (kScriptsAside).

INSERT INTO CalculoRateio SELECT * FROM DemoTakerPart ORDER BY rowid;

-- The totals of each service taker's part are those of its own lines.
WITH Total(Code) AS (VALUES (5020), (5021), (5022), (5023)),
     Part AS (
       SELECT CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoOutEmp,
              total(ValorEvento * (TipoEvento = 1)) AS Earnings, total(ValorEvento * (TipoEvento = 2)) AS Advantages,
              total(ValorEvento * (TipoEvento = 3)) AS Deductions, max(CodigoCentroCusto) AS CodigoCentroCusto
       FROM CalculoRateio
       CROSS JOIN Evento USING (CodigoEvento)
       GROUP BY 1, 2, 3, 4)
INSERT INTO CalculoRateio (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoOutEmp, CodigoEvento, ValorEvento,
                           BaseEvento, CodigoCentroCusto)
SELECT CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoOutEmp, Code,
       round(CASE Code WHEN 5021 THEN Earnings WHEN 5022 THEN Advantages WHEN 5023 THEN Deductions
                       ELSE Earnings + Advantages - Deductions END, 2),
       iif(Code = 5020, DependIR, 0), CodigoCentroCusto
FROM Part
JOIN FuncPerCalculo USING (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr)
CROSS JOIN Total;

-- The employer's share (94-employers-share.sql): a service taker's part, under the cost centre of its other lines, the
-- 13th's with its twelfths and months; the cost centres and lesson types of the other contracts share these lines as
-- they share the rest.
INSERT INTO CalculoRateio (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoOutEmp, CodigoEvento, ValorEvento,
                           ReferEvento, BaseEvento, CodigoCentroCusto)
SELECT S.CodigoEmpresa, S.CodigoPerCalculo, S.CodigoFuncContr, S.CodigoOutEmp, S.Code, S.Value, C.ReferEvento,
       C.BaseEvento,
       (SELECT max(R.CodigoCentroCusto) FROM CalculoRateio R
        WHERE R.CodigoEmpresa = S.CodigoEmpresa AND R.CodigoPerCalculo = S.CodigoPerCalculo
          AND R.CodigoFuncContr = S.CodigoFuncContr AND R.CodigoOutEmp = S.CodigoOutEmp)
FROM DemoEmployerShareLine S
JOIN CalculoEvento C ON C.CodigoEmpresa = S.CodigoEmpresa AND C.CodigoPerCalculo = S.CodigoPerCalculo
                    AND C.CodigoFuncContr = S.CodigoFuncContr AND C.CodigoEvento = S.Code
WHERE S.CodigoOutEmp IS NOT NULL;

-- Only references in minutes or days are split; a rate or a count stays whole, and so do the months that the base of
-- the 13th's twelfths codes (5043). The totals 5020 to 5023 are those of the part's own lines.
INSERT INTO CalculoRateio (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoCentroCusto, CodigoEvento,
                           ValorEvento, ReferEvento, BaseEvento)
SELECT S.CodigoEmpresa, S.CodigoPerCalculo, S.CodigoFuncContr, S.CodigoCentroCusto, C.CodigoEvento,
       round(round(C.ValorEvento * Upper, 2) - round(C.ValorEvento * Lower, 2), 2),
       iif(E.ReferEvento IN (1, 2), round(C.ReferEvento * Upper) - round(C.ReferEvento * Lower), C.ReferEvento),
       iif(C.CodigoEvento = 5043, C.BaseEvento, round(round(C.BaseEvento * Upper, 2) - round(C.BaseEvento * Lower, 2), 2))
FROM DemoCentreShare S
JOIN CalculoEvento C USING (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr)
JOIN Evento E USING (CodigoEvento)
WHERE C.CodigoEvento NOT BETWEEN 5020 AND 5023;

-- A teacher's lines by lesson type are the calculation's own.
INSERT INTO CalculoRateio (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoCentroCusto, CodigoProfTipoAula,
                           CodigoEvento, ValorEvento, ReferEvento, BaseEvento)
SELECT A.CodigoEmpresa, A.CodigoPerCalculo, A.CodigoFuncContr, A.CodigoCentroCusto, P.CodigoProfTipoAula,
       P.CodigoEvento, P.ValorEvento, P.ReferEvento, P.BaseEvento
FROM DemoAllocated A
JOIN CalculoProf P USING (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr)
WHERE A.Way = 2;

-- A teacher's lines from 5000 up but the totals are shared as the lessons' pay is.
WITH Lessons AS (
  SELECT A.CodigoEmpresa, A.CodigoPerCalculo, A.CodigoFuncContr, A.CodigoCentroCusto, P.CodigoProfTipoAula,
         P.ValorEvento AS Pay
  FROM DemoAllocated A
  JOIN CalculoProf P USING (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr)
  WHERE A.Way = 2 AND P.CodigoEvento = 20),
     Share AS (
  SELECT *, (sum(Pay) OVER Running - Pay) / sum(Pay) OVER Contract AS Lower,
         sum(Pay) OVER Running / sum(Pay) OVER Contract AS Upper
  FROM Lessons
  WINDOW Contract AS (PARTITION BY CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr),
         Running AS (Contract ORDER BY CodigoProfTipoAula))
INSERT INTO CalculoRateio (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoCentroCusto, CodigoProfTipoAula,
                           CodigoEvento, ValorEvento, ReferEvento, BaseEvento)
SELECT S.CodigoEmpresa, S.CodigoPerCalculo, S.CodigoFuncContr, S.CodigoCentroCusto, S.CodigoProfTipoAula,
       C.CodigoEvento, round(round(C.ValorEvento * Upper, 2) - round(C.ValorEvento * Lower, 2), 2),
       iif(E.ReferEvento IN (1, 2), round(C.ReferEvento * Upper) - round(C.ReferEvento * Lower), C.ReferEvento),
       iif(C.CodigoEvento = 5043, C.BaseEvento, round(round(C.BaseEvento * Upper, 2) - round(C.BaseEvento * Lower, 2), 2))
FROM Share S
JOIN CalculoEvento C USING (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr)
JOIN Evento E USING (CodigoEvento)
WHERE C.CodigoEvento >= 5000 AND C.CodigoEvento NOT BETWEEN 5020 AND 5023;

WITH Total(Code) AS (VALUES (5020), (5021), (5022), (5023)),
     Part AS (
       SELECT R.CodigoEmpresa, R.CodigoPerCalculo, R.CodigoFuncContr, R.CodigoCentroCusto, R.CodigoProfTipoAula,
              A.DependIR, total(R.ValorEvento * (E.TipoEvento = 1)) AS Earnings,
              total(R.ValorEvento * (E.TipoEvento = 2)) AS Advantages,
              total(R.ValorEvento * (E.TipoEvento = 3)) AS Deductions
       -- The shares of these contracts alone, read in the order of their key.
       FROM DemoAllocated A
       CROSS JOIN CalculoRateio R USING (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr)
       JOIN Evento E ON E.CodigoEvento = R.CodigoEvento AND R.CodigoEvento < 5000
       WHERE A.Way IN (1, 2)
       GROUP BY 1, 2, 3, 4, 5)
INSERT INTO CalculoRateio (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoCentroCusto, CodigoProfTipoAula,
                           CodigoEvento, ValorEvento, BaseEvento)
SELECT CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoCentroCusto, CodigoProfTipoAula, Code,
       round(CASE Code WHEN 5021 THEN Earnings WHEN 5022 THEN Advantages WHEN 5023 THEN Deductions
                       ELSE Earnings + Advantages - Deductions END, 2),
       iif(Code = 5020, DependIR, 0)
FROM Part
CROSS JOIN Total;

-- Everyone else: the whole of each event under the workplace's cost centre.
INSERT INTO CalculoRateio (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoCentroCusto, CodigoEvento,
                           ValorEvento, ReferEvento, BaseEvento)
SELECT A.CodigoEmpresa, A.CodigoPerCalculo, A.CodigoFuncContr, A.CodigoCentroCusto, C.CodigoEvento, C.ValorEvento,
       C.ReferEvento, C.BaseEvento
FROM DemoAllocated A
JOIN CalculoEvento C USING (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr)
WHERE A.Way = 3;

-- A line corrected by hand after the payroll was allocated, which the allocation differences list: in the latest
-- monthly payroll of the company that allocates by cost centre, the meal voucher of the first contract shared among
-- three cost centres gained two of its days at work (45-days-at-work.sql) after the allocation, whose last centre still
-- holds the voucher, deductions and net pay from before.
WITH Stale AS (
  SELECT S.CodigoEmpresa, S.CodigoPerCalculo, min(S.CodigoFuncContr) AS CodigoFuncContr
  FROM (SELECT CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr FROM DemoCentreShare GROUP BY 1, 2, 3
        HAVING count(*) = 3) S
  JOIN CfgEmpresaPyx G ON G.CodigoEmpresa = S.CodigoEmpresa AND G.UtilRateio = 1
  JOIN PeriodoCalculo P ON P.CodigoEmpresa = S.CodigoEmpresa AND P.CodigoPerCalculo = S.CodigoPerCalculo
  WHERE P.CodigoTipoCalc = 1 AND P.Compet = (SELECT max(Compet) FROM PeriodoCalculo WHERE CodigoTipoCalc = 1)
    AND EXISTS (SELECT 1 FROM CalculoEvento C
                WHERE C.CodigoEmpresa = S.CodigoEmpresa AND C.CodigoPerCalculo = S.CodigoPerCalculo
                  AND C.CodigoFuncContr = S.CodigoFuncContr AND C.CodigoEvento = 222 AND C.ValorEvento > 0)
  GROUP BY 1, 2),
     Correction AS (
  SELECT S.*, round(C.ValorEvento * 2 / W.Days, 2) AS Added,
         (SELECT max(CodigoCentroCusto) FROM DemoCentreShare D
          WHERE D.CodigoEmpresa = S.CodigoEmpresa AND D.CodigoPerCalculo = S.CodigoPerCalculo
            AND D.CodigoFuncContr = S.CodigoFuncContr) AS CodigoCentroCusto
  FROM Stale S
  JOIN CalculoEvento C USING (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr)
  JOIN DemoPayslip P USING (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr)
  JOIN DemoWorkDays W ON W.Payslip = P.Payslip
  WHERE C.CodigoEvento = 222)
UPDATE CalculoRateio AS R
SET ValorEvento = round(R.ValorEvento + iif(R.CodigoEvento = 5020, K.Added, -K.Added), 2)
FROM Correction K
WHERE R.CodigoEmpresa = K.CodigoEmpresa AND R.CodigoPerCalculo = K.CodigoPerCalculo
  AND R.CodigoFuncContr = K.CodigoFuncContr AND R.CodigoCentroCusto = K.CodigoCentroCusto
  AND R.CodigoEvento IN (222, 5020, 5023);
