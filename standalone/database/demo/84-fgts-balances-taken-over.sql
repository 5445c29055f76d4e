-- Those hired before the stored payrolls have the balance that the bank stated on 10/11/2025: of their months until
-- then, at the month's pay of their first payslip, a figure of the demo's own. It stands before the terminations are
-- calculated again (after 85-totals.sql), so that a leaver's FGTS fine takes it with the deposits since, as the
-- worker's account holds them.
INSERT INTO SaldoInicialFGTS (CodigoEmpresa, CodigoFuncContr, DataSaldo, ValorSaldo)
SELECT E.CodigoEmpresa, E.CodigoFuncContr, '2025-11-10',
       round((julianday('2025-11-01') - julianday(E.DataAdm)) / 30.4375 * P.Salary
             * iif(E.Kind = 'apprentice', 2, 8) / 100 * 1.04, 2)
FROM DemoEmployee E
JOIN DemoPayslip P ON P.CodigoEmpresa = E.CodigoEmpresa AND P.CodigoFuncContr = E.CodigoFuncContr AND P.Month = 1
WHERE E.DataAdm < '2025-11-01' AND E.Kind NOT IN ('director', 'intern');
