-- The court-ordered pensions of the terminations whose date lies between two dates, one row per beneficiary, in the
-- order of company, contract, termination (its complementary number) and the deducting event's structure. The slot
-- takes conditions on the alias C that begin with "and".
-- key: CodigoEmpresa;CodigoFuncContr;Complementar;CodigoEstrut
select C.CodigoEmpresa, C.CodigoFuncContr, C.Complementar, C.CodigoEstrut, C.CodigoBenef, P.NomeBenef, P.TipoPgto,
  cast(P.PercValor as numeric(16, 4)) as PercValor, cast(sum(C.ValorPensao) as numeric(16, 2)) as Valor
from CalculoPensao C
join Rescisao R on R.CodigoEmpresa = C.CodigoEmpresa and R.CodigoFuncContr = C.CodigoFuncContr
  and R.Complementar = C.Complementar
left join PensaoJud P on P.CodigoEmpresa = C.CodigoEmpresa and P.CodigoFuncContr = C.CodigoFuncContr
  and P.CodigoBenef = C.CodigoBenef
where C.DataInicialFerias is null and R.DataResc between :pDataInicial and :pDataFinal %s
group by C.CodigoEmpresa, C.CodigoFuncContr, C.Complementar, C.CodigoEstrut, C.CodigoBenef
order by 1, 2, 3, 4, 5
