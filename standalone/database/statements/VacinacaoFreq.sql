-- The proofs of a child's school attendance that were handed in on or after a date.
select DataComprov
from DependFreqEscolar
where DataComprov >= :pDataRefer
  and CodigoEmpresa = :pCodigoEmpresa and CodigoFuncContr = :pCodigoFuncContr and CodigoDepend = :pCodigoDepend
