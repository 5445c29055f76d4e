-- The court-ordered pensions of vacation receipts, one row per beneficiary, in the order of company, contract, the
-- deducting event's structure, vacation start and receipt sequence. The slot takes conditions on the alias C that
-- begin with "and".
select C.CodigoEmpresa, C.CodigoFuncContr, C.CodigoEstrut, C.DataInicialFerias, C.SeqReciboFerias, C.CodigoBenef,
  P.NomeBenef, P.TipoPgto, cast(P.PercValor as numeric(16, 4)) as PercValor, cast(sum(C.ValorPensao) as numeric(16, 2))
  as Valor
from CalculoPensao C
left join PensaoJud P on P.CodigoEmpresa = C.CodigoEmpresa and P.CodigoFuncContr = C.CodigoFuncContr
  and P.CodigoBenef = C.CodigoBenef
where C.DataInicialFerias is not null %s
group by C.CodigoEmpresa, C.CodigoFuncContr, C.CodigoEstrut, C.DataInicialFerias, C.SeqReciboFerias, C.CodigoBenef
order by 1, 2, 3, 4, 5, 6
