-- An employee's jobs from the oldest, with the reason of each change.
select FC.DataInicial as fcDataInicial, FC.CodigoCargo as fcCodigoCargo, C.DescrCargo as carDescrCargo,
  FC.CodigoMotivo as fcCodigoMotivo, M.DescrMotivo as motDescrMotivo, C.CBO as carCBO
from FuncCargo FC
left join Cargo C on C.CodigoCargo = FC.CodigoCargo
left join Motivo M on M.CodigoMotivo = FC.CodigoMotivo
where FC.CodigoEmpresa = :CodigoEmpresa and FC.CodigoFuncContr = :CodigoFuncContr
order by FC.DataInicial
