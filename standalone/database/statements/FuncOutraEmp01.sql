-- The spans in which an employee worked at a service taker, from the oldest, with its registration; perfinal is null
-- while the span runs.
select F.DataInicial as Periodo, O.InscrFederal, F.DataFinal as perfinal
from FuncOutraEmp F
join OutraEmpresa O on O.CodigoOutEmp = F.CodigoOutEmp
where F.CodigoEmpresa = :pCodigoEmpresa and F.CodigoFuncContr = :pCodigoFuncContr and F.DataInicial <= :pData
order by F.DataInicial
