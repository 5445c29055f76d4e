-- The accrual periods of a contract, oldest first, by position: company, contract, start, end, the days of right that
-- the period's unjustified absences leave (art. 130 of the CLT) less those already paid, the period's situation, and
-- its absences.
select P.CodigoEmpresa, P.CodigoFuncContr, P.DataInicial, P.DataFinal,
  max(0, case
    when coalesce(P.DiasFaltas, 0) <= 5 then 30
    when P.DiasFaltas <= 14 then 24
    when P.DiasFaltas <= 23 then 18
    when P.DiasFaltas <= 32 then 12
    else 0 end - coalesce(P.DiasJaPagos, 0) - coalesce(P.DiasAbono, 0)) as DiasFerias,
  case coalesce(P.SitPeriodo, 1)
    when 1 then 'Aberto' when 2 then 'Gozado' when 3 then 'Indenizado' when 5 then 'Perdido' else '' end as Situacao,
  coalesce(P.DiasFaltas, 0) as DiasFaltas
from PeriodoAquis P
where P.CodigoEmpresa = :pCodigoEmpresa and P.CodigoFuncContr = :pCodigoFuncContr
order by P.DataInicial
