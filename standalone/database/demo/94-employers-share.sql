-- The employer's share of each monthly payslip, its own rate on the pay (INSSParteEmp of the tax rows of
-- 94-employer-taxes.sql, RAT, FAP, third parties and a director's rate aside): 5041 on the month's pay, its vacation
-- included as the month's INSS base includes it, and 5042 how much of that falls on the vacation; 5043 on a 13th salary
-- paid with it (the line of the 13th's twelfths, which a termination brings). The tax row's amount is split by the
-- bases, so that 5041 and 5043 add up to it to the cent; a service taker's part is its own tax row's.
CREATE TEMP TABLE DemoEmployerShare AS
WITH Vacation AS (
  -- The pay of the days of rest and its third that bear INSS (80-taxes.sql), of the contract or of each of its
  -- service takers.
  SELECT P.CodigoEmpresa, P.CodigoPerCalculo, P.CodigoFuncContr, NULL AS CodigoOutEmp, B.Vacation AS Pay
  FROM DemoBase B
  JOIN DemoPayslip P USING (Payslip)
  WHERE B.Vacation <> 0
  UNION ALL
  SELECT R.CodigoEmpresa, R.CodigoPerCalculo, R.CodigoFuncContr, R.CodigoOutEmp, total(R.ValorEvento)
  FROM DemoTakerPart R
  JOIN Evento E USING (CodigoEvento)
  WHERE R.CodigoOutEmp IS NOT NULL AND E.CodigoEstrut GLOB '03.*' AND E.IncideINSS = 1
  GROUP BY 1, 2, 3, 4),
Row AS (
  SELECT I.CodigoEmpresa, I.CodigoPerCalculo, I.CodigoFuncContr, I.CodigoOutEmp, I.INSSParteEmp AS Share,
         coalesce(I.BaseINSSEmp, 0) + coalesce(I.BaseINSS13Emp, 0) AS Whole, coalesce(I.BaseINSS13Emp, 0) AS Thirteenth,
         coalesce(V.Pay, 0) AS Vacation
  FROM ImpostoCalculo I
  JOIN PeriodoCalculo P USING (CodigoEmpresa, CodigoPerCalculo)
  LEFT JOIN Vacation V ON V.CodigoEmpresa = I.CodigoEmpresa AND V.CodigoPerCalculo = I.CodigoPerCalculo
                      AND V.CodigoFuncContr = I.CodigoFuncContr AND V.CodigoOutEmp IS I.CodigoOutEmp
  WHERE P.CodigoTipoCalc = 1 AND I.INSSParteEmp <> 0 AND coalesce(I.BaseINSSEmp, 0) + coalesce(I.BaseINSS13Emp, 0) > 0)
SELECT CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoOutEmp,
       round(Share - round(Share * Thirteenth / Whole, 2), 2) AS Month,
       round(Share * Vacation / Whole, 2) AS OnVacation, round(Share * Thirteenth / Whole, 2) AS OnThirteenth
FROM Row;

CREATE TEMP TABLE DemoEmployerShareLine AS
SELECT CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoOutEmp, Code, Value
FROM (SELECT *, 5041 AS Code, Month AS Value FROM DemoEmployerShare
      UNION ALL
      SELECT *, 5042, OnVacation FROM DemoEmployerShare
      UNION ALL
      SELECT *, 5043, OnThirteenth FROM DemoEmployerShare)
WHERE Value <> 0;

-- A 13th salary's line is there when a termination paid it, with its twelfths and their months. An intermittent
-- call's 13th is the twelfth that its line pays, of the call's month: the line says so (a 1 in the month's digit, the
-- first month last), so that the employer's share on it is split over the months that earned it, as any 13th's is.
INSERT INTO CalculoEvento (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEvento, ValorEvento, ReferEvento,
                           BaseEvento)
SELECT L.CodigoEmpresa, L.CodigoPerCalculo, L.CodigoFuncContr, L.Code, round(total(L.Value), 2),
       iif(S.Kind = 'intermittent' AND L.Code = 5043, 1, 0),
       iif(S.Kind = 'intermittent' AND L.Code = 5043,
           CAST('1' || substr('00000000000', 1, CAST(strftime('%m', S.Compet) AS INTEGER) - 1) AS REAL), 0)
FROM DemoEmployerShareLine L
-- A payslip is found by its month, the one of its period, as the key of DemoPayslip holds it.
CROSS JOIN PeriodoCalculo P USING (CodigoEmpresa, CodigoPerCalculo)
CROSS JOIN DemoPayslip S ON S.CodigoEmpresa = L.CodigoEmpresa AND S.CodigoFuncContr = L.CodigoFuncContr
                        AND S.Compet = P.Compet AND S.CodigoPerCalculo = L.CodigoPerCalculo
WHERE true
GROUP BY 1, 2, 3, 4
ON CONFLICT DO UPDATE SET ValorEvento = excluded.ValorEvento;

-- A service taker's part of these lines is stored with the other shares (95-allocation-shares.sql).
