-- The net pay of a contract in a calculation period; no row when none was calculated.
select ValorEvento
from CalculoEvento
where CodigoEmpresa = :pCodigoEmpresa and CodigoFuncContr = :pCodigoFuncContr and CodigoPerCalculo = :pCodigoPerCalculo
  and CodigoEvento = :pCodigoEventoLiquido
