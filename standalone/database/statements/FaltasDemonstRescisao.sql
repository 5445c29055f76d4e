-- The minutes of unjustified absence of a contract by month: those of its monthly payrolls from the first month to
-- the last (first days), then those of its termination in the termination's month (first and last day).
select P.Compet, sum(C.ReferEvento) as Refer
from PeriodoCalculo P
join CalculoEvento C on C.CodigoEmpresa = P.CodigoEmpresa and C.CodigoPerCalculo = P.CodigoPerCalculo
join Evento E on E.CodigoEvento = C.CodigoEvento
where C.CodigoEmpresa = :pCodigoEmpresa and C.CodigoFuncContr = :pCodigoFuncContr and P.CodigoTipoCalc = 1
  and P.Compet between :pCompetInicial and :pCompetFinal and E.CodigoEstrut like '02.05%'
  and P.Compet < :pInicioMesRescisao
group by P.Compet
union all
select cast(:pInicioMesRescisao as date), sum(RE.ReferEvento)
from Rescisao R
join RescisaoEvento RE on RE.CodigoEmpresa = R.CodigoEmpresa and RE.CodigoFuncContr = R.CodigoFuncContr
  and RE.Complementar = R.Complementar
join Evento E on E.CodigoEvento = RE.CodigoEvento
where R.CodigoEmpresa = :pCodigoEmpresa and R.CodigoFuncContr = :pCodigoFuncContr
  and R.DataResc between :pInicioMesRescisao and :pFimMesRescisao and E.CodigoEstrut like '02.05%'
  and :pInicioMesRescisao between :pCompetInicial and :pCompetFinal
having count(*) > 0
order by 1
