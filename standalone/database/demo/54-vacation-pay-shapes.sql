-- The payslips of the months of vacation (not the vacations due that a termination paid, which its receipts of
-- type 3 keep by accrual year). What the shapes of vacation pay (the days sold and the doubled days, each
-- with its third, and the advance of the 13th salary) comes with the receipt's own lines, which the host calculates.

CREATE TEMP VIEW DemoVacationPayslip AS
SELECT R.*, P.Payslip, P.Month, P.Salary
FROM ReciboFerias R
JOIN DemoPayslip P USING (CodigoEmpresa, CodigoFuncContr)
WHERE R.SeqReciboFerias = 1 AND R.TipoRecibo is not 3 AND P.Compet = date(R.DataInicialFerias, 'start of month');
