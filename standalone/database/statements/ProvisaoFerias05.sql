-- The balance of one accrual year's vacation provision at the end of the month before :pCompet; no row when that
-- month made none.
select Saldo, Saldo1Terc, SaldoINSS as SaldoInss, SaldoFGTS as SaldoFgts, SaldoPIS as SaldoPis
from ProvisaoFerias
where CodigoEmpresa = :pCodigoEmpresa and CodigoFuncContr = :pCodigoFuncContr and DataInicial = :pDataInicial
  and Compet = date(:pCompet, 'start of month', '-1 month')
