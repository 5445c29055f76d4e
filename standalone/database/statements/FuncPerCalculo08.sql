-- The kind of calculation of a contract's period, as its name: "Mensal", "13º Salário"...
select T.DescrTipoCalc
from FuncPerCalculo C
join PeriodoCalculo P on P.CodigoEmpresa = C.CodigoEmpresa and P.CodigoPerCalculo = C.CodigoPerCalculo
join TipoCalculo T on T.CodigoTipoCalc = P.CodigoTipoCalc
where C.CodigoEmpresa = :pCodigoEmpresa and C.CodigoPerCalculo = :pCodigoPerCalculo
  and C.CodigoFuncContr = :pCodigoFuncContr
