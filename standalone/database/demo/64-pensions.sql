-- What the court-ordered pensions (50-pension-orders.sql) take of each month: a percentage of the month's salary and,
-- for every other payer, a fixed amount as well. The days of rest of a vacation are the receipt's, whose pension takes
-- its percentage of them: the month's takes it of the other days. A leaver's last month takes none of its own: its
-- payslip carries the pensions of the termination, which pays that month.

-- Each payslip's days of rest are added up once, and looked up by payslip.
WITH Rest AS MATERIALIZED (SELECT Payslip, sum(Days) AS Days FROM DemoAway WHERE CodigoSit = 2 GROUP BY Payslip)
INSERT INTO CalculoPensao (CodigoEmpresa, CodigoFuncContr, CodigoPerCalculo, CodigoBenef, ValorPensao, DataPgto)
SELECT CodigoEmpresa, CodigoFuncContr, CodigoPerCalculo, CodigoBenef,
       iif(TipoPgto = 1,
           round(round(Salary * (30 - coalesce((SELECT Days FROM Rest A WHERE A.Payslip = DemoPayslip.Payslip), 0))
                       / 30, 2) * PercValor / 100, 2),
           PercValor), PayDay
FROM PensaoJud
JOIN DemoPayslip USING (CodigoEmpresa, CodigoFuncContr)
JOIN DemoMonth USING (Month)
WHERE NOT EXISTS (SELECT 1 FROM Rescisao R
                  WHERE R.CodigoEmpresa = DemoPayslip.CodigoEmpresa AND R.CodigoFuncContr = DemoPayslip.CodigoFuncContr
                    AND R.CodigoPerCalculo = DemoPayslip.CodigoPerCalculo);

INSERT INTO DemoLine (Payslip, CodigoEvento, Valor)
SELECT Payslip, 250, round(sum(ValorPensao), 2)
FROM CalculoPensao
JOIN DemoPayslip USING (CodigoEmpresa, CodigoFuncContr, CodigoPerCalculo)
GROUP BY Payslip;
