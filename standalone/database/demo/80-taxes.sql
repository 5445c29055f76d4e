-- INSS, income tax, FGTS and the family allowance, from whatever lines the earlier files made.

-- A vacation's INSS is on the pay and third of its days of rest; its income tax also on the doubled days, less its
-- pension. The days sold bear neither.
CREATE TEMP TABLE DemoBase (
  Payslip INTEGER PRIMARY KEY, Inss REAL, Irrf REAL, Fgts REAL, Vacation REAL, VacationIrrf REAL, Thirteenth REAL
);
INSERT INTO DemoBase
SELECT Payslip, round(sum(Valor * IncideINSS), 2), round(sum(Valor * IncideIRRF), 2), round(sum(Valor * IncideFGTS), 2),
       round(total(Valor) FILTER (WHERE CodigoEstrut GLOB '03.*' AND IncideINSS = 1), 2),
       round(total(Valor) FILTER (WHERE CodigoEstrut GLOB '03.*' AND NOT CodigoEstrut GLOB '03.03.*')
             - total(Valor) FILTER (WHERE CodigoEstrut = '97.02.02'), 2),
       round(total(Valor) FILTER (WHERE CodigoEstrut GLOB '05.12.*'), 2)
FROM DemoLine
CROSS JOIN Evento USING (CodigoEvento)
GROUP BY Payslip;

-- The month, a vacation and the 13th salary are taxed apart, each with its INSS event and its income-tax event.
CREATE TEMP VIEW DemoTaxable AS
SELECT Payslip, 900 AS InssEvent, 910 AS IrrfEvent, Inss, Irrf FROM DemoBase
UNION ALL
SELECT Payslip, 902, 912, Vacation, VacationIrrf FROM DemoBase WHERE Vacation > 0
UNION ALL
SELECT Payslip, 904, 914, Thirteenth, Thirteenth FROM DemoBase WHERE Thirteenth > 0;

CREATE TEMP TABLE DemoCeiling AS
SELECT CodigoTabINSS, DataInicial, max(LimiteAte) AS Ceiling FROM FaixaINSS GROUP BY 1, 2;

-- Each bracket takes its rate of the slice of the base that lies within it, up to the ceiling; the slices are summed
-- and rounded once.
CREATE TEMP VIEW DemoInssSlice AS
SELECT CodigoTabINSS, DataInicial, Aliquota, LimiteAte AS Top,
       coalesce(lag(LimiteAte) OVER (PARTITION BY CodigoTabINSS, DataInicial ORDER BY LimiteDe), 0) AS Floor
FROM FaixaINSS;

INSERT INTO DemoLine (Payslip, CodigoEvento, Valor, Refer, Base)
SELECT T.Payslip, InssEvent, round(sum((min(Inss, S.Top) - S.Floor) * S.Aliquota / 100), 2), max(S.Aliquota),
       min(Inss, Ceiling)
FROM DemoTaxable T
CROSS JOIN DemoPayslip P ON P.Payslip = T.Payslip
CROSS JOIN DemoMonth M ON M.Month = P.Month
CROSS JOIN DemoCeiling C ON C.CodigoTabINSS = P.CodigoTabINSS AND C.DataInicial = M.InssSince
CROSS JOIN DemoInssSlice S ON S.CodigoTabINSS = C.CodigoTabINSS AND S.DataInicial = C.DataInicial
WHERE Inss > 0 AND S.Floor < Inss
GROUP BY T.Payslip, InssEvent;

-- A vacation's and a termination's INSS and income tax are those that their own calculation withheld.
CREATE TEMP TABLE DemoWithheld AS
SELECT Payslip, F.CodigoEvento, F.ValorEvento, F.ReferEvento, F.BaseEvento
FROM FeriasEvento F
JOIN Evento USING (CodigoEvento)
JOIN DemoPayslip P ON P.CodigoEmpresa = F.CodigoEmpresa AND P.CodigoFuncContr = F.CodigoFuncContr
                  AND P.Compet = date(F.DataInicialFerias, 'start of month')
WHERE CodigoEstrut IN ('98.02.03', '98.03.02')
UNION ALL
SELECT Payslip, E.CodigoEvento, E.ValorEvento, E.ReferEvento, E.BaseEvento
FROM RescisaoEvento E
JOIN Evento USING (CodigoEvento)
JOIN Rescisao R USING (CodigoEmpresa, CodigoFuncContr, Complementar)
JOIN DemoPayslip P ON P.CodigoEmpresa = E.CodigoEmpresa AND P.CodigoFuncContr = E.CodigoFuncContr
                  AND P.CodigoPerCalculo = R.CodigoPerCalculo
WHERE CodigoEstrut IN ('98.02.04', '98.03.03');

UPDATE DemoLine AS L SET Valor = W.ValorEvento, Refer = W.ReferEvento, Base = W.BaseEvento
FROM DemoWithheld W
WHERE W.Payslip = L.Payslip AND W.CodigoEvento = L.CodigoEvento;

-- The month's INSS base includes the vacation, so what its receipt withheld is not withheld again.
UPDATE DemoLine AS L
SET Valor = round(Valor - (SELECT total(Valor) FROM DemoLine WHERE Payslip = L.Payslip AND CodigoEvento = 902), 2)
WHERE CodigoEvento = 900 AND Payslip IN (SELECT Payslip FROM DemoBase WHERE Vacation > 0);

-- The base is net of INSS and dependants. The line exists even when no tax is due: payslips print its base.
WITH Taxed AS MATERIALIZED (
  SELECT T.Payslip, IrrfEvent, IrrfSince,
         max(0, round(Irrf - coalesce(I.Valor, 0) - DependIR * DeducaoDependente, 2)) AS Base
  FROM DemoTaxable T
  CROSS JOIN DemoPayslip P ON P.Payslip = T.Payslip
  CROSS JOIN DemoMonth M ON M.Month = P.Month
  CROSS JOIN TabelaIRRF ON DataInicial = IrrfSince
  LEFT JOIN DemoLine I ON I.Payslip = T.Payslip AND I.CodigoEvento = InssEvent)
INSERT INTO DemoLine (Payslip, CodigoEvento, Valor, Refer, Base)
SELECT Payslip, IrrfEvent, max(0, round(Base * Aliquota / 100 - Deduzir, 2)), Aliquota, Base
FROM Taxed
CROSS JOIN FaixaIRRF ON DataInicial = IrrfSince AND TipoAliquota = 1 AND Base BETWEEN LimiteDe AND LimiteAte;

UPDATE DemoLine AS L SET Valor = W.ValorEvento, Refer = W.ReferEvento, Base = W.BaseEvento
FROM DemoWithheld W
WHERE W.Payslip = L.Payslip AND W.CodigoEvento = L.CodigoEvento;

WITH Deposit AS NOT MATERIALIZED (
  SELECT Payslip, Fgts, Thirteenth, iif(Kind = 'apprentice', 2, 8) AS Rate
  FROM DemoBase
  JOIN DemoPayslip USING (Payslip)
  WHERE Kind NOT IN ('director', 'intern'))
INSERT INTO DemoLine (Payslip, CodigoEvento, Valor, Refer, Base)
SELECT Payslip, 920, round(Fgts * Rate / 100, 2), Rate, Fgts FROM Deposit WHERE Fgts > 0
UNION ALL
SELECT Payslip, 924, round(Thirteenth * Rate / 100, 2), Rate, Thirteenth FROM Deposit WHERE Thirteenth > 0;

-- A part month does not bring a higher salary under the limit of the family allowance.
INSERT INTO DemoLine (Payslip, CodigoEvento, Valor, Refer, Base)
SELECT Payslip, 150, round(DependSF * ValorSalFam, 2), DependSF, max(Inss, Salary)
FROM DemoPayslip P
CROSS JOIN DemoBase USING (Payslip)
CROSS JOIN DemoMonth USING (Month)
CROSS JOIN FaixaSalFam F ON F.CodigoTabINSS = P.CodigoTabINSS AND F.DataInicial = InssSince
WHERE DependSF > 0 AND Inss > 0 AND max(Inss, Salary) BETWEEN LimiteDe AND LimiteAte;

-- A vacation was paid beforehand by its receipt, so the payslip takes its net amount off again.
INSERT INTO DemoLine (Payslip, CodigoEvento, Valor)
SELECT Payslip, 270, round(total(iif(TipoEvento = 3, -Valor, Valor)), 2)
FROM DemoBase B
CROSS JOIN DemoLine L USING (Payslip)
CROSS JOIN Evento E USING (CodigoEvento)
WHERE Vacation > 0 AND CodigoEvento IN (SELECT CodigoEvento FROM DemoVacationEvent)
GROUP BY Payslip;
