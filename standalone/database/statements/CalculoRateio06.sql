-- The service takers among whom a contract's events of a period are shared.
select distinct R.CodigoOutEmp, O.NomeOutEmp
from CalculoRateio R
join OutraEmpresa O on O.CodigoOutEmp = R.CodigoOutEmp
where R.CodigoEmpresa = :pCodigoEmpresa and R.CodigoFuncContr = :pCodigoFuncContr
  and R.CodigoPerCalculo = :pCodigoPerCalculo
order by R.CodigoOutEmp
