-- Who sells days of a vacation asked for it in writing before the end of the accrual year.
UPDATE ReciboFerias AS R SET DataSolicAbono = date(A.DataFinal, '-20 days')
FROM PeriodoAquis A
WHERE A.CodigoEmpresa = R.CodigoEmpresa AND A.CodigoFuncContr = R.CodigoFuncContr AND A.DataInicial = R.DataInicial
  AND R.DiasAbono > 0;
