-- The events of a contract's period that repeat a vacation receipt.
select distinct CodigoEvento
from FeriasEvDcto
where CodigoEmpresa = :pCodigoEmpresa and CodigoFuncContr = :pCodigoFuncContr and CodigoPerCalculo = :pCodigoPerCalculo
order by CodigoEvento
