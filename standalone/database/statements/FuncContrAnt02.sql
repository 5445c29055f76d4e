-- The person's earlier contracts, with other employers too, that touch a window given by its start and end.
select C.DataInicial, C.DataFinal, coalesce(C.MesesDescons, 0) as MesesDescons
from FuncContrAnt C
where C.CodigoEmpresa = :pCodigoEmpresa and C.CodigoFuncContr = :pCodigoFuncContr
  and C.DataFinal >= :pDataInicial and C.DataInicial <= :pDataFinal
order by C.DataInicial
