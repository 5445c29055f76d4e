-- A vacation's INSS is on the pay and third of its days of rest; its income tax also on the doubled days. The days
-- sold bear neither. The court-ordered pensions are not taken from the taxable income: they are legal deductions of
-- the tax, as INSS and dependants are.
CREATE TEMP TABLE DemoBase (
  Payslip INTEGER PRIMARY KEY, Inss REAL, Irrf REAL, Alimony REAL, Fgts REAL, Vacation REAL, VacationIrrf REAL,
  VacationAlimony REAL, Thirteenth REAL, ThirteenthAlimony REAL
);
-- What each event adds to the bases, worked out once rather than on every line.
CREATE TEMP TABLE DemoBaseEvent (
  CodigoEvento INTEGER PRIMARY KEY, IncideINSS, IncideIRRF, IncideFGTS, Taxable, Alimony, VacationInss, VacationIrrf,
  VacationAlimony, Thirteenth, ThirteenthAlimony
);
INSERT INTO DemoBaseEvent
SELECT CodigoEvento, IncideINSS, IncideIRRF, IncideFGTS, NOT CodigoEstrut GLOB '97.02.*', CodigoEstrut = '97.02.01',
       CodigoEstrut GLOB '03.*' AND IncideINSS = 1, CodigoEstrut GLOB '03.*' AND NOT CodigoEstrut GLOB '03.03.*',
       CodigoEstrut = '97.02.02', CodigoEstrut GLOB '05.1[25].*', CodigoEstrut = '97.02.03'
FROM Evento;

INSERT INTO DemoBase
SELECT Payslip, round(sum(Valor * IncideINSS), 2), round(total(Valor * IncideIRRF) FILTER (WHERE Taxable), 2),
       round(total(Valor) FILTER (WHERE Alimony), 2), round(sum(Valor * IncideFGTS), 2),
       round(total(Valor) FILTER (WHERE VacationInss), 2), round(total(Valor) FILTER (WHERE VacationIrrf), 2),
       round(total(Valor) FILTER (WHERE VacationAlimony), 2), round(total(Valor) FILTER (WHERE Thirteenth), 2),
       round(total(Valor) FILTER (WHERE ThirteenthAlimony), 2)
FROM DemoLine
CROSS JOIN DemoBaseEvent USING (CodigoEvento)
GROUP BY Payslip;
DROP TABLE DemoBaseEvent;

-- The month, a vacation and the 13th salary are taxed apart, each with its INSS event and its income-tax event. The
-- 13th is taxed on its whole amount with the legal deductions only, its own pension among them.
CREATE TEMP VIEW DemoTaxable AS
SELECT Payslip, 900 AS InssEvent, 910 AS IrrfEvent, Inss, Irrf, Alimony, 1 AS Monthly FROM DemoBase
UNION ALL
SELECT Payslip, 902, 912, Vacation, VacationIrrf, VacationAlimony, 1 FROM DemoBase WHERE Vacation > 0
UNION ALL
SELECT Payslip, 904, 914, Thirteenth, Thirteenth, ThirteenthAlimony, 0 FROM DemoBase WHERE Thirteenth > 0;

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

-- A vacation's and a termination's INSS and income tax are those that their own calculation withheld; a vacation's,
-- on its first receipt and on that of a third paid apart.
CREATE TEMP TABLE DemoWithheld AS
SELECT Payslip, F.CodigoEvento, round(total(F.ValorEvento), 2) AS ValorEvento, max(F.ReferEvento) AS ReferEvento,
       round(total(F.BaseEvento), 2) AS BaseEvento
FROM FeriasEvento F
JOIN DemoPaidReceipt USING (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, SeqReciboFerias)
JOIN Evento USING (CodigoEvento)
JOIN DemoPayslip P ON P.CodigoEmpresa = F.CodigoEmpresa AND P.CodigoFuncContr = F.CodigoFuncContr
                  AND P.Compet = date(F.DataInicialFerias, 'start of month')
WHERE CodigoEstrut IN ('98.02.03', '98.03.02')
GROUP BY Payslip, F.CodigoEvento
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

-- The base is the taxable income less the legal deductions (INSS, dependants, pensions) or, in monthly incidence, the
-- simplified discount when larger. The tax of the bracket is then reduced on the taxable income R before those
-- deductions: up to the first limit the whole tax, at most a ceiling; up to the second, a constant less a share of R.
-- The line exists even when no tax is due: payslips print its base.
WITH MonthTax AS MATERIALIZED (
  -- The tables in force in each month, found once for the month rather than for each payslip.
  SELECT M.Month, M.IrrfSince, R.DeducaoDependente, D.DescontoSimplificado, D.ReducaoIntegralAte, D.ReducaoMaxima,
         D.ReducaoAte, D.ReducaoParcela, D.ReducaoFator, D.ReducaoNo13
  FROM DemoMonth M
  CROSS JOIN TabelaIRRF R ON R.DataInicial = M.IrrfSince
  LEFT JOIN DescontoIRRF D
    ON D.DataInicial = (SELECT max(DataInicial) FROM DescontoIRRF WHERE DataInicial <= M.PayDay)),
     Taxed AS MATERIALIZED (
  SELECT T.Payslip, IrrfEvent, IrrfSince, Irrf AS Income, Monthly,
         max(0, round(Irrf - max(coalesce(I.Valor, 0) + DependIR * DeducaoDependente + Alimony,
                                 iif(Monthly, coalesce(M.DescontoSimplificado, 0), 0)), 2)) AS Base,
         M.ReducaoIntegralAte, M.ReducaoMaxima, M.ReducaoAte, M.ReducaoParcela, M.ReducaoFator, M.ReducaoNo13
  FROM DemoTaxable T
  CROSS JOIN DemoPayslip P ON P.Payslip = T.Payslip
  CROSS JOIN MonthTax M ON M.Month = P.Month
  LEFT JOIN DemoLine I ON I.Payslip = T.Payslip AND I.CodigoEvento = InssEvent),
Bracketed AS (
  SELECT Taxed.*, Aliquota, max(0, round(Base * Aliquota / 100 - Deduzir, 2)) AS Tax
  FROM Taxed
  CROSS JOIN FaixaIRRF ON DataInicial = IrrfSince AND TipoAliquota = 1 AND Base BETWEEN LimiteDe AND LimiteAte)
INSERT INTO DemoLine (Payslip, CodigoEvento, Valor, Refer, Base)
SELECT Payslip, IrrfEvent,
       max(0, round(Tax - CASE
                            WHEN coalesce(ReducaoIntegralAte, 0) = 0 OR NOT (Monthly OR ReducaoNo13) THEN 0
                            WHEN Income <= ReducaoIntegralAte THEN min(Tax, ReducaoMaxima)
                            WHEN Income <= ReducaoAte THEN max(0, round(ReducaoParcela - ReducaoFator * Income, 2))
                            ELSE 0
                          END, 2)),
       Aliquota, Base
FROM Bracketed;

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
