-- The meal vouchers behind the payslips' lines: whoever pays for them (event 222, a fifth of their value) got one of
-- 11,00 for each day paid, from the meal-benefit operator, on the first day of the month or of the contract.

INSERT INTO OutraEmpresa (CodigoOutEmp, NomeOutEmp, FantOutEmp, InscrFederal, CodigoTipoLograd, EnderOutEmp,
                          NumeroEnder, BairroOutEmp, SiglaEstado, CodigoMunic)
VALUES (461, 'Ipê Refeições Convênios Ltda', 'Ipê Refeições', '92.915.738/0001-05', 1, 'XV de Novembro', 480, 'Centro',
        'PR', 1);
INSERT INTO OutraEmpEmp (CodigoEmpresa, CodigoOutEmp, TipoOutEmp) SELECT CodigoEmpresa, 461, 3 FROM Empresa;

INSERT INTO BeneficioQtde (CodigoEmpresa, CodigoFuncContr, Compet)
SELECT P.CodigoEmpresa, P.CodigoFuncContr, P.Compet
FROM DemoPayslip P JOIN DemoLine D ON D.Payslip = P.Payslip AND D.CodigoEvento = 222;

INSERT INTO BeneficioQtdeDet (CodigoEmpresa, CodigoFuncContr, Compet, DataBeneficio, CodigoOutEmp, TipoBeneficio,
                              ValorBeneficio, QtdeBeneficio)
SELECT P.CodigoEmpresa, P.CodigoFuncContr, P.Compet, max(P.Compet, C.DataAdm), 461, 5, 11, round(D.Valor / 2.2)
FROM DemoPayslip P JOIN DemoLine D ON D.Payslip = P.Payslip AND D.CodigoEvento = 222
JOIN FuncContrato C ON C.CodigoEmpresa = P.CodigoEmpresa AND C.CodigoFuncContr = P.CodigoFuncContr;
