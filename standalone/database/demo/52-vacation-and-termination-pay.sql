-- What a vacation or a termination adds to the payslip of its month: the lines that the host calculated for its
-- receipt or its termination, except those that the month pays or taxes itself.

DELETE FROM CalculoEvento;

-- The pay of the days of rest and of those sold, with their averages and thirds (of a third paid apart, on its own
-- receipt), and the 13th salary's advance. A demo rest lies within one month. Its pension and taxes follow from these
-- lines later, as the month's do.
INSERT INTO DemoLine (Payslip, CodigoEvento, Valor, Refer, Base)
SELECT Payslip, CodigoEvento, F.ValorEvento, F.ReferEvento, F.BaseEvento
FROM FeriasEvento F
JOIN DemoPaidReceipt USING (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, SeqReciboFerias)
JOIN Evento USING (CodigoEvento)
JOIN DemoPayslip P ON P.CodigoEmpresa = F.CodigoEmpresa AND P.CodigoFuncContr = F.CodigoFuncContr
                  AND P.Compet = date(F.DataInicialFerias, 'start of month')
WHERE CodigoEstrut GLOB '03.*' OR CodigoEstrut = '05.11.01.01';

-- The 13th salary, the notice and the vacations that a termination settles, and what it deducts, its pensions
-- included, with the twelfths of the 13th and their months (5043); the balance of salary is the month's own pay.
INSERT INTO DemoLine (Payslip, CodigoEvento, Valor, Refer, Base)
SELECT Payslip, CodigoEvento, E.ValorEvento, E.ReferEvento, E.BaseEvento
FROM RescisaoEvento E
JOIN Evento USING (CodigoEvento)
JOIN Rescisao R USING (CodigoEmpresa, CodigoFuncContr, Complementar)
JOIN DemoPayslip P ON P.CodigoEmpresa = E.CodigoEmpresa AND P.CodigoFuncContr = E.CodigoFuncContr
                  AND P.CodigoPerCalculo = R.CodigoPerCalculo
WHERE CodigoEstrut GLOB '05.1[0-35].*' OR CodigoEstrut GLOB '05.02.*' OR CodigoEstrut GLOB '05.20.*'
   OR CodigoEstrut GLOB '97.05.*' OR CodigoEstrut IN ('97.03.02', '97.02.01', '97.02.03', '97.02.05', '97.02.06')
   OR CodigoEvento = 5043;
