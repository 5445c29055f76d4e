-- A contract's jobs, the latest first, with the reason of each change.
select FC.DataInicial, C.DescrCargo, C.CBO as Cbo, M.DescrMotivo
from FuncCargo FC
left join Cargo C on C.CodigoCargo = FC.CodigoCargo
left join Motivo M on M.CodigoMotivo = FC.CodigoMotivo
where FC.CodigoEmpresa = :pCodigoEmpresa and FC.CodigoFuncContr = :pCodigoFuncContr
order by FC.DataInicial desc
