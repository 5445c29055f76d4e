-- The notes on an employee's record up to a day of the kinds that the occupational profile lists, from the oldest.
select FA.Observ
from FuncAnotacao FA
join Anotacao A on A.CodigoAnot = FA.CodigoAnot
where FA.CodigoEmpresa = :pCodigoEmpresa and FA.CodigoFuncContr = :pCodigoFuncContr and A.ConstaPPP = 1
  and FA.Observ is not null and FA.DataAnot <= :pData
order by FA.DataAnot, FA.Seq
