-- A terminated contract's union contributions in the period that carries its termination, per type and union, dated
-- on the first day of the month that the slot gives. The registration form lists the other periods' by month.
select %s as pcCompet, GC.CodigoSind as sCodigoSind, S.NomeSind as sNomeSind, GC.TipoGRCS as gcTipoGRCS,
  cast(sum(GC.ValorContrib) as numeric(14, 2)) as sumValorContrib
from Rescisao R
join GRCS GC on GC.CodigoEmpresa = R.CodigoEmpresa and GC.CodigoFuncContr = R.CodigoFuncContr
  and GC.CodigoPerCalculo = R.CodigoPerCalculo
left join Sindicato S on S.CodigoSind = GC.CodigoSind
where R.CodigoEmpresa = :pCodigoEmpresa and R.CodigoFuncContr = :pCodigoFuncContr and R.Complementar = 1
group by GC.TipoGRCS, GC.CodigoSind, S.NomeSind
order by GC.TipoGRCS
