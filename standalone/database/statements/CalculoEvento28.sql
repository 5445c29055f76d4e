-- The calculated events of a contract in a period, within a range of codes.
select CodigoEvento, ValorEvento
from CalculoEvento
where CodigoEmpresa = :pCodigoEmpresa and CodigoFuncContr = :pCodigoFuncContr and CodigoPerCalculo = :pCodigoPerCalculo
  and CodigoEvento between :pCodigoEvento1 and :pCodigoEvento2
order by CodigoEvento
