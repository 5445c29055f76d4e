-- The meal vouchers behind the payslips' lines: whoever pays for them (event 222, a fifth of their value) got one of
-- 11,00 for each day at work, from the meal-benefit operator (92-benefit-operator.sql), on the first working day of the
-- month or of the contract; on the contract's first day itself when no working day of the month is left to it.

INSERT INTO BeneficioQtde (CodigoEmpresa, CodigoFuncContr, Compet)
SELECT P.CodigoEmpresa, P.CodigoFuncContr, P.Compet
FROM DemoPayslip P JOIN DemoLine D ON D.Payslip = P.Payslip AND D.CodigoEvento = 222;

INSERT INTO BeneficioQtdeDet (CodigoEmpresa, CodigoFuncContr, Compet, DataBeneficio, CodigoOutEmp, TipoBeneficio,
                              ValorBeneficio, QtdeBeneficio)
SELECT P.CodigoEmpresa, P.CodigoFuncContr, P.Compet,
       coalesce((SELECT min(W.Data) FROM Calendario W
                 WHERE W.Data BETWEEN max(P.Compet, C.DataAdm)
                                  AND min(date(P.Compet, '+1 month', '-1 day'), coalesce(C.DataDem, '9999-12-31'))
                   AND strftime('%w', W.Data) NOT IN ('0', '6') AND W.Data NOT IN (SELECT Data FROM Feriado)),
                max(P.Compet, C.DataAdm)),
       461, 5, 11, round(D.Valor / 2.2)
FROM DemoPayslip P JOIN DemoLine D ON D.Payslip = P.Payslip AND D.CodigoEvento = 222
JOIN FuncContrato C ON C.CodigoEmpresa = P.CodigoEmpresa AND C.CodigoFuncContr = P.CodigoFuncContr;
