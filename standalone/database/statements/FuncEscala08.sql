-- The schedules of a contract; reports ask only whether it has one.
select F.CodigoEmpresa, F.CodigoFuncContr, F.DataInicial, F.CodigoEscala
from FuncEscala F
where F.CodigoEmpresa = :pCodigoEmpresa and F.CodigoFuncContr = :pCodigoFuncContr
order by F.DataInicial
