-- Each contract's latest vacation within a period.
select R.CodigoFuncContr, R.DataInicial, A.DataFinal, max(R.DataInicialFerias) as DataInicialFerias, R.DataFinalFerias,
  R.DiasFerias, R.DiasAbono, R.DataAbono, R.DataPgto, R.DataRetornoFerias
from ReciboFerias R
left join PeriodoAquis A
  on A.CodigoEmpresa = R.CodigoEmpresa and A.CodigoFuncContr = R.CodigoFuncContr and A.DataInicial = R.DataInicial
where R.CodigoEmpresa = :pCodigoEmpresa and R.TipoRecibo is not 3 and R.DataInicialFerias <= :pDataFinal
  and coalesce(R.DataFinalFerias, R.DataInicialFerias) >= :pDataInicial
group by R.CodigoFuncContr
order by R.CodigoFuncContr
