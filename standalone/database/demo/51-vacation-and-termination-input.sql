-- The host calculates the receipts of vacations and the terminations right after this file, as a payroll system
-- would: their averages take the monthly results of the events that enter averages, which are stored here for it and
-- dropped again by the next file, since the monthly payrolls are stored whole only once their taxes are known.

INSERT INTO CalculoEvento (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEvento, ValorEvento, ReferEvento,
                           BaseEvento)
SELECT CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEvento, Valor, Refer, Base
FROM DemoLine
JOIN DemoPayslip USING (Payslip)
JOIN Evento USING (CodigoEvento)
WHERE IncideMedia = 1;

-- The payslip of a vacation's month repeats the averages of its receipt too.
INSERT OR IGNORE INTO DemoVacationEvent
SELECT CodigoEvento FROM Evento WHERE CodigoEstrut IN ('03.02.11.01', '03.02.07.01', '03.03.11.01', '03.03.07.01');
