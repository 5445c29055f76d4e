-- The court-ordered pensions charged on the vacations that start between two dates, one row per beneficiary, in the
-- order of company, contract and the deducting event's structure. The slot takes conditions on the alias C that begin
-- with "and". The window is given twice, with a receipt sequence between: 0 for the vacation's own receipt.
select C.CodigoEmpresa, C.CodigoFuncContr, C.CodigoEstrut, C.DataInicialFerias, C.SeqReciboFerias, C.CodigoBenef,
  P.NomeBenef, P.TipoPgto, cast(P.PercValor as numeric(16, 4)) as PercValor, cast(sum(C.ValorPensao) as numeric(16, 2))
  as Valor
from CalculoPensao C
left join PensaoJud P on P.CodigoEmpresa = C.CodigoEmpresa and P.CodigoFuncContr = C.CodigoFuncContr
  and P.CodigoBenef = C.CodigoBenef
where C.DataInicialFerias between :pDataInicialFerias and :pDataFinalFerias
  and coalesce(C.SeqReciboFerias, 1) = iif(:pSeq = 0, 1, :pSeq)
  and C.DataInicialFerias >= :pDataInicialFerias2 and C.DataInicialFerias <= :pDataFinalFerias2 %s
group by C.CodigoEmpresa, C.CodigoFuncContr, C.CodigoEstrut, C.DataInicialFerias, C.SeqReciboFerias, C.CodigoBenef
order by 1, 2, 3, 4, 5, 6
