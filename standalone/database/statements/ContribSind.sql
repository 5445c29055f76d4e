-- A contract's union contributions by month and union, from the oldest.
select PC.Compet, S.NomeSind, cast(sum(GC.ValorContrib) as numeric(14, 2)) as ValorContrib
from GRCS GC
join PeriodoCalculo PC on PC.CodigoEmpresa = GC.CodigoEmpresa and PC.CodigoPerCalculo = GC.CodigoPerCalculo
left join Sindicato S on S.CodigoSind = GC.CodigoSind
where GC.CodigoEmpresa = :pCodigoEmpresa and GC.CodigoFuncContr = :pCodigoFuncContr
group by PC.Compet, GC.CodigoSind, S.NomeSind
order by PC.Compet, GC.CodigoSind, S.NomeSind
