-- An employee's jobs, from the oldest.
select FC.DataInicial, FC.CodigoCargo
from FuncCargo FC
where FC.CodigoEmpresa = :pCodigoEmpresa and FC.CodigoFuncContr = :pCodigoFuncContr
order by FC.DataInicial
