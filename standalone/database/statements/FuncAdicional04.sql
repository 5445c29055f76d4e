-- The allowances of a contract in force on a date; no row when it has none.
select AgenteNocivo, JaExposto, PercInsalub, PercInNatura, PercEspec, PercPericul, DataInicial
from FuncAdicional
where CodigoEmpresa = :pCodigoEmpresa and CodigoFuncContr = :pCodigoFuncContr and DataInicial <= :pDataEmissao
order by DataInicial desc
limit 1
