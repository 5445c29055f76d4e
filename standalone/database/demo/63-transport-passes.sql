-- The transport passes behind the payslips' voucher lines (event 220, the employee's share): whoever rides to work gets,
-- for each of its lines, the fare's passes of every day at work in the month (45-days-at-work.sql). The payslip shows
-- what the passes are worth as information (event 221), so that the voucher's cost to the employer is that less the
-- share, which is 6 % of the salary of the days paid but never more than the passes are worth.

INSERT INTO Evento (CodigoEvento, DescrEvento, TipoEvento, CodigoEstrut, CodigoProced, ReferEvento, IncideINSS,
                    IncideIRRF, IncideFGTS)
VALUES (221, 'Vale-Transporte Fornecido', 4, '01.01.17.02', 0, 6, 0, 0, 0);

INSERT INTO FuncValeTransporte (CodigoEmpresa, CodigoFuncContr, Compet, CodigoLinhaVT, ValorPasse, QtdePasse)
SELECT P.CodigoEmpresa, P.CodigoFuncContr, P.Compet, L.CodigoLinhaVT, V.ValorPasse, L.QtdePasseDia * R.Days
FROM DemoWorkDays R
CROSS JOIN DemoLine S ON S.Payslip = R.Payslip AND S.CodigoEvento = 220
JOIN DemoPayslip P ON P.Payslip = R.Payslip
JOIN FuncLinhaVT L ON L.CodigoEmpresa = P.CodigoEmpresa AND L.CodigoFuncContr = P.CodigoFuncContr
JOIN LinhaVT V ON V.CodigoLinhaVT = L.CodigoLinhaVT
WHERE R.Days > 0;

INSERT INTO DemoLine (Payslip, CodigoEvento, Valor, Refer)
SELECT P.Payslip, 221, round(sum(V.QtdePasse * V.ValorPasse), 2), sum(V.QtdePasse)
FROM DemoPayslip P
JOIN FuncValeTransporte V USING (CodigoEmpresa, CodigoFuncContr, Compet)
GROUP BY P.Payslip;

-- The share is at most what the passes are worth, and none without a pass.
UPDATE DemoLine AS S SET Valor = F.Valor
FROM DemoLine F
WHERE S.CodigoEvento = 220 AND F.Payslip = S.Payslip AND F.CodigoEvento = 221 AND F.Valor < S.Valor;

DELETE FROM DemoLine
WHERE CodigoEvento = 220 AND Payslip NOT IN (SELECT Payslip FROM DemoLine WHERE CodigoEvento = 221);
