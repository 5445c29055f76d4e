-- What a vacation's receipt deducts besides its taxes: the pension on its pay, and the health plan of its month
-- where the vacation asks for it.

-- A court order of a share of the pay takes that share of every line of the vacation; a fixed amount stays monthly.
INSERT INTO CalculoPensao (CodigoEmpresa, CodigoFuncContr, CodigoBenef, CodigoEstrut, ValorPensao, DataPgto,
                           DataInicialFerias, SeqReciboFerias)
SELECT V.CodigoEmpresa, V.CodigoFuncContr, J.CodigoBenef, '97.02.02', round(sum(L.Valor) * J.PercValor / 100, 2),
       V.DataPgto, V.DataInicialFerias, 1
FROM DemoVacationPayslip V
JOIN PensaoJud J ON J.CodigoEmpresa = V.CodigoEmpresa AND J.CodigoFuncContr = V.CodigoFuncContr AND J.TipoPgto = 1
JOIN DemoLine L ON L.Payslip = V.Payslip
JOIN Evento E ON E.CodigoEvento = L.CodigoEvento AND E.CodigoEstrut GLOB '03.*'
GROUP BY V.Payslip, J.CodigoBenef;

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
