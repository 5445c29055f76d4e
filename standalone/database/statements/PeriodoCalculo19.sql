-- The type of the period in which a contract was calculated.
select P.CodigoTipoCalc
from FuncPerCalculo F
join PeriodoCalculo P on P.CodigoEmpresa = F.CodigoEmpresa and P.CodigoPerCalculo = F.CodigoPerCalculo
where F.CodigoEmpresa = :pCodigoEmpresa and F.CodigoFuncContr = :pCodigoFuncContr
  and F.CodigoPerCalculo = :pCodigoPerCalculo
