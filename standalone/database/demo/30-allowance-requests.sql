-- Who sells days of a vacation asked for it in writing before the end of the accrual year, on a working day some twenty
-- days before.
UPDATE ReciboFerias AS R SET DataSolicAbono = D.Day
FROM PeriodoAquis A
JOIN DemoWorkingDay D ON D.Due = date(A.DataFinal, '-20 days')
WHERE A.CodigoEmpresa = R.CodigoEmpresa AND A.CodigoFuncContr = R.CodigoFuncContr AND A.DataInicial = R.DataInicial
  AND R.DiasAbono > 0;
