-- The job that an employee held before a date; no row when they had none.
select C.CodigoCargo, C.DescrCargo
from FuncCargo FC
left join Cargo C on C.CodigoCargo = FC.CodigoCargo
where FC.CodigoEmpresa = :pCodigoEmpresa and FC.CodigoFuncContr = :pCodigoFuncContr and FC.DataInicial < :pDataInicial
order by FC.DataInicial desc
limit 1
