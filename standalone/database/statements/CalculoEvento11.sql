-- The net pay and the totals of earnings, advantages and deductions of a contract in a period.
select CodigoEvento, ValorEvento
from CalculoEvento
where CodigoEmpresa = :CodigoEmpresa and CodigoFuncContr = :CodigoFuncContr and CodigoPerCalculo = :CodigoPerCalculo
  and CodigoEvento between 5020 and 5023
order by CodigoEvento
