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

-- A leaver's last month pays its variable pay with the termination, which taxes it with the balance of salary: the
-- earnings of the month's payslip other than the pay of its days (hours, their weekly rest, lessons), typed into the
-- termination as a clerk types them.
INSERT INTO RescisaoMovim (CodigoEmpresa, CodigoFuncContr, Complementar, CodigoEvento, ReferEvento, ValorEvento)
SELECT R.CodigoEmpresa, R.CodigoFuncContr, R.Complementar, L.CodigoEvento, L.Refer, L.Valor
FROM Rescisao R
JOIN DemoPayslip P ON P.CodigoEmpresa = R.CodigoEmpresa AND P.CodigoFuncContr = R.CodigoFuncContr
                  AND P.CodigoPerCalculo = R.CodigoPerCalculo
JOIN DemoLine L ON L.Payslip = P.Payslip
JOIN Evento E ON E.CodigoEvento = L.CodigoEvento
WHERE E.TipoEvento IN (1, 2) AND E.CodigoEstrut GLOB '01.*' AND L.Valor > 0
  AND E.CodigoEstrut NOT IN ('01.01.01.01', '01.01.02.01', '01.01.04.01');
