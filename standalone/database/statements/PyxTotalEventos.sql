-- The events of a payroll. Slots: the periods, and the selection of contracts.
select F.CodigoFuncContr, F.CodigoEvento, F.ReferEvento, F.BaseEvento, F.ValorEvento
from CalculoEvento F
where F.CodigoEmpresa = :pCodigoEmpresa and F.CodigoPerCalculo in (%0:s) %1:s
