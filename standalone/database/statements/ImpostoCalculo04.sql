-- The service takers among whom a contract's taxes of a period are shared.
select distinct I.CodigoOutEmp, O.NomeOutEmp
from ImpostoCalculo I
join OutraEmpresa O on O.CodigoOutEmp = I.CodigoOutEmp
where I.CodigoEmpresa = :pCodigoEmpresa and I.CodigoFuncContr = :pCodigoFuncContr
  and I.CodigoPerCalculo = :pCodigoPerCalculo
order by I.CodigoOutEmp
