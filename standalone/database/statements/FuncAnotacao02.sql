-- The notes on an employee's record from the oldest, with their text.
select FA.DataAnot as faDataAnot, FA.CodigoAnot as faCodigoAnot, A.DescrAnot as anotDescrAnot, FA.Observ
from FuncAnotacao FA
left join Anotacao A on A.CodigoAnot = FA.CodigoAnot
where FA.CodigoEmpresa = :CodigoEmpresa and FA.CodigoFuncContr = :CodigoFuncContr
order by FA.DataAnot, FA.Seq
