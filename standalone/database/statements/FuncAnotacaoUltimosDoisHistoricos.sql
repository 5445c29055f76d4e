-- The two latest notes on an employee's record, the older first, as FuncAnotacao02 gives them.
select * from (
  select FA.DataAnot as faDataAnot, FA.CodigoAnot as faCodigoAnot, A.DescrAnot as anotDescrAnot, FA.Observ,
    FA.Seq as faSeq
  from FuncAnotacao FA
  left join Anotacao A on A.CodigoAnot = FA.CodigoAnot
  where FA.CodigoEmpresa = :CodigoEmpresa and FA.CodigoFuncContr = :CodigoFuncContr
  order by FA.DataAnot desc, FA.Seq desc
  limit 2
) order by faDataAnot, faSeq
