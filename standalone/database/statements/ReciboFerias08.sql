-- A contract's vacations from the oldest, with the accrual period and the days sold: the first of them and the last.
-- The receipts that a termination keeps of the years due that it paid (type 3) are no vacation taken.
select R.DataInicial, P.DataFinal, R.DataAbono,
  case when R.DiasAbono > 0 then date(R.DataAbono, (R.DiasAbono - 1) || ' days') end as DataFimAbono,
  R.DataInicialFerias, R.DataFinalFerias, R.DiasFerias, R.DiasAbono
from ReciboFerias R
left join PeriodoAquis P on P.CodigoEmpresa = R.CodigoEmpresa and P.CodigoFuncContr = R.CodigoFuncContr
  and P.DataInicial = R.DataInicial
where R.CodigoEmpresa = :pCodigoEmpresa and R.CodigoFuncContr = :pCodigoFuncContr and R.SeqReciboFerias = 1
  and R.TipoRecibo is not 3
order by R.DataInicialFerias
