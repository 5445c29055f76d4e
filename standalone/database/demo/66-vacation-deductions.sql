-- What a vacation's receipt deducts besides its taxes: the pension on its pay, and the health plan of its month
-- where the vacation asks for it.

-- A court order of a share of the pay takes that share of every line of the vacation (a fixed amount stays monthly):
-- the host's calculation of the receipt stored each beneficiary's, and the payslip's line adds them up.
INSERT INTO DemoLine (Payslip, CodigoEvento, Valor)
SELECT Payslip, 252, round(sum(ValorPensao), 2)
FROM CalculoPensao C
JOIN DemoVacationPayslip V USING (CodigoEmpresa, CodigoFuncContr, DataInicialFerias)
WHERE C.CodigoEstrut = '97.02.02'
GROUP BY Payslip;

-- The charges move from the month's period to the vacation, and their line with them.
CREATE TEMP TABLE DemoPlanOnVacation AS
SELECT V.Payslip, V.CodigoEmpresa, V.CodigoFuncContr, P.CodigoPerCalculo, V.DataInicial, V.DataInicialFerias
FROM DemoVacationPayslip V
JOIN DemoPayslip P USING (Payslip)
WHERE (V.CodigoEmpresa, V.CodigoFuncContr) IN (SELECT CodigoEmpresa, CodigoFuncContr FROM DemoShaped
                                               WHERE Shape = 'health-plan');

UPDATE CalculoFuncPlanoSaude AS C
SET CodigoPerCalculo = NULL, DataInicial = V.DataInicial, DataInicialFerias = V.DataInicialFerias, SeqReciboFerias = 1
FROM DemoPlanOnVacation V
WHERE C.CodigoEmpresa = V.CodigoEmpresa AND C.CodigoFuncContr = V.CodigoFuncContr
  AND C.CodigoPerCalculo = V.CodigoPerCalculo AND C.TipoDespesa = 2;

UPDATE DemoLine SET CodigoEvento = 242
WHERE CodigoEvento = 240 AND Payslip IN (SELECT Payslip FROM DemoPlanOnVacation);
