-- The host calculates each termination again once the monthly payrolls are stored (after 85-totals.sql): its income
-- tax then takes the earlier months paid in its month of payment, and its health plan the prices of the plans' age
-- bands. The payslip of the termination's month carries the taxes that this final calculation withheld and the
-- month's health-plan charge, as it carries the termination's other lines, and its totals follow. The termination
-- pays the month: the payslip takes its net off again (event 272), as it does a vacation receipt's, so that the
-- employee is paid once and the month's payroll still bears the taxes, GPS and FGTS of what the termination paid.

INSERT INTO Evento (CodigoEvento, DescrEvento, TipoEvento, CodigoEstrut, CodigoProced, ReferEvento, IncideINSS,
                    IncideIRRF, IncideFGTS)
VALUES (272, 'Líquido de Rescisão', 3, '97.07.05', 0, 3, 0, 0, 0);

CREATE TEMP TABLE DemoLeaverPayslip AS
SELECT P.Payslip, R.CodigoEmpresa, R.CodigoFuncContr, R.Complementar
FROM Rescisao R
JOIN DemoPayslip P ON P.CodigoEmpresa = R.CodigoEmpresa AND P.CodigoFuncContr = R.CodigoFuncContr
                  AND P.CodigoPerCalculo = R.CodigoPerCalculo
WHERE R.Complementar = 1;

CREATE TEMP TABLE DemoTerminationTax AS
SELECT P.Payslip, E.CodigoEvento, E.ValorEvento, E.ReferEvento, E.BaseEvento
FROM Rescisao R
JOIN DemoPayslip P ON P.CodigoEmpresa = R.CodigoEmpresa AND P.CodigoFuncContr = R.CodigoFuncContr
                  AND P.CodigoPerCalculo = R.CodigoPerCalculo
JOIN RescisaoEvento E ON E.CodigoEmpresa = R.CodigoEmpresa AND E.CodigoFuncContr = R.CodigoFuncContr
                     AND E.Complementar = R.Complementar
JOIN Evento V ON V.CodigoEvento = E.CodigoEvento
WHERE V.CodigoEstrut IN ('97.09.02', '98.02.04', '98.03.01', '98.03.03');

INSERT OR REPLACE INTO DemoLine (Payslip, CodigoEvento, Valor, Refer, Base)
SELECT Payslip, CodigoEvento, ValorEvento, ReferEvento, BaseEvento FROM DemoTerminationTax;

INSERT INTO DemoLine (Payslip, CodigoEvento, Valor)
SELECT L.Payslip, 272, E.ValorEvento
FROM DemoLeaverPayslip L
JOIN RescisaoEvento E USING (CodigoEmpresa, CodigoFuncContr, Complementar)
WHERE E.CodigoEvento = 5020 AND E.ValorEvento > 0;

UPDATE DemoLine AS L
SET Valor = (SELECT round(total(D.Valor), 2) FROM DemoLine D JOIN Evento USING (CodigoEvento)
             WHERE D.Payslip = L.Payslip AND TipoEvento = 3)
WHERE CodigoEvento = 5023 AND Payslip IN (SELECT Payslip FROM DemoLeaverPayslip);

UPDATE DemoLine AS L
SET Valor = (SELECT round(total(D.Valor * iif(D.CodigoEvento = 5023, -1, 1)), 2) FROM DemoLine D
             WHERE D.Payslip = L.Payslip AND D.CodigoEvento IN (5021, 5022, 5023))
WHERE CodigoEvento = 5020 AND Payslip IN (SELECT Payslip FROM DemoLeaverPayslip);

WITH Changed AS (
  SELECT P.CodigoEmpresa, P.CodigoPerCalculo, P.CodigoFuncContr, L.CodigoEvento, L.Valor, L.Refer, L.Base
  FROM DemoLine L
  JOIN DemoPayslip P USING (Payslip)
  WHERE L.Payslip IN (SELECT Payslip FROM DemoLeaverPayslip)
    AND L.CodigoEvento IN (SELECT CodigoEvento FROM DemoTerminationTax UNION VALUES (272), (5020), (5023)))
INSERT OR REPLACE INTO CalculoEvento (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEvento, ValorEvento,
                                      ReferEvento, BaseEvento)
SELECT * FROM Changed;
