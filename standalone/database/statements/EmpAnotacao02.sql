-- A company's notes up to a day that the occupational profile lists, from the oldest.
select EA.Observ
from EmpAnotacao EA
where EA.CodigoEmpresa = :pCodigoEmpresa and EA.ConstaPPP = 1 and EA.Observ is not null and EA.DataAnot <= :pData
order by EA.DataAnot, EA.Seq
