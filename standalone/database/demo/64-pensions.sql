-- What the court-ordered pensions (50-pension-orders.sql) take of each month: a percentage of the month's gross pay
-- and, for every other payer, a fixed amount as well. The gross pay is every earning of the payslip, the overtime,
-- allowances and commissions with the salary, as a vacation's and a termination's pension take it of all their
-- earnings; but the pay of the days of rest, whose pension the vacation receipt takes (66-vacation-deductions.sql),
-- and the 13th salary's advance paid with it, which bears none until the final payment takes its share of the whole
-- 13th. A leaver's last month takes none of its own: its payslip carries the pensions of the termination, which pays
-- that month.

INSERT INTO CalculoPensao (CodigoEmpresa, CodigoFuncContr, CodigoPerCalculo, CodigoBenef, ValorPensao, DataPgto)
SELECT CodigoEmpresa, CodigoFuncContr, CodigoPerCalculo, CodigoBenef,
       iif(TipoPgto = 1,
           round((SELECT round(total(L.Valor), 2) FROM DemoLine L JOIN Evento E USING (CodigoEvento)
                  WHERE L.Payslip = DemoPayslip.Payslip AND E.TipoEvento = 1 AND NOT E.CodigoEstrut GLOB '03.*'
                    AND NOT E.CodigoEstrut GLOB '05.11.*') * PercValor / 100, 2),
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
