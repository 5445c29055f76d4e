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

-- A third paid apart has a receipt of its own, the vacation's second, paid on the last working day of the month in
-- which the rest ends; the host calculates it after the first, which pays the rest without it.
INSERT INTO ReciboFerias (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, SeqReciboFerias,
                          DataFinalFerias, TipoRecibo, DiasFerias, DiasAbono, DataAbono, DiasDobroFerias, PagaUmTerco,
                          PagaAdto13, DataAviso, DataPgto, DataRetornoFerias)
SELECT CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, 2, DataFinalFerias, TipoRecibo, DiasFerias,
       DiasAbono, DataAbono, DiasDobroFerias, 1, PagaAdto13, DataAviso,
       (SELECT Day FROM DemoWorkingDay
        WHERE Due = date(R.DataFinalFerias, 'start of month', '+1 month', '-1 day')),
       DataRetornoFerias
FROM ReciboFerias R
WHERE SeqReciboFerias = 1 AND PagaUmTerco = 0;

-- The receipts whose lines the payslip of the rest's month repeats: a vacation's first, and the receipt of a third
-- paid apart. The instalments that come later share out the first.
CREATE TEMP VIEW DemoPaidReceipt AS
SELECT R.*
FROM ReciboFerias R
WHERE R.SeqReciboFerias = 1
   OR R.SeqReciboFerias = 2 AND EXISTS (SELECT 1 FROM ReciboFerias F
                                        WHERE F.CodigoEmpresa = R.CodigoEmpresa
                                          AND F.CodigoFuncContr = R.CodigoFuncContr
                                          AND F.DataInicial = R.DataInicial
                                          AND F.DataInicialFerias = R.DataInicialFerias AND F.SeqReciboFerias = 1
                                          AND F.PagaUmTerco = 0);
