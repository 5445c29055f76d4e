-- The transport passes behind the payslips' voucher lines (event 220, the employee's share): whoever rides to work gets,
-- for each of its lines, the fare's passes of every working day paid, 22 of a whole month. The payslip shows what the
-- passes are worth as information (event 221), so that the voucher's cost to the employer is that less the share.

INSERT INTO Evento (CodigoEvento, DescrEvento, TipoEvento, CodigoEstrut, CodigoProced, ReferEvento, IncideINSS,
                    IncideIRRF, IncideFGTS)
VALUES (221, 'Vale-Transporte Fornecido', 4, '01.01.17.02', 0, 6, 0, 0, 0);

INSERT INTO FuncValeTransporte (CodigoEmpresa, CodigoFuncContr, Compet, CodigoLinhaVT, ValorPasse, QtdePasse)
SELECT P.CodigoEmpresa, P.CodigoFuncContr, P.Compet, L.CodigoLinhaVT, V.ValorPasse,
       L.QtdePasseDia * round(P.Days * 22.0 / 30)
FROM DemoPayslip P
JOIN FuncLinhaVT L ON L.CodigoEmpresa = P.CodigoEmpresa AND L.CodigoFuncContr = P.CodigoFuncContr
JOIN LinhaVT V ON V.CodigoLinhaVT = L.CodigoLinhaVT
WHERE EXISTS (SELECT 1 FROM DemoLine D WHERE D.Payslip = P.Payslip AND D.CodigoEvento = 220);

INSERT INTO DemoLine (Payslip, CodigoEvento, Valor, Refer)
SELECT P.Payslip, 221, round(sum(V.QtdePasse * V.ValorPasse), 2), sum(V.QtdePasse)
FROM DemoPayslip P
JOIN FuncValeTransporte V USING (CodigoEmpresa, CodigoFuncContr, Compet)
GROUP BY P.Payslip;
