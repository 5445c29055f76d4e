-- The salary of a contract in force on a date; no row before its first.
select ValorSal, TipoSalario
from FuncSalario
where CodigoEmpresa = :pCodigoEmpresa and CodigoFuncContr = :pCodigoFuncContr and DataInicial <= :pData
order by DataInicial desc, Seq desc
limit 1
