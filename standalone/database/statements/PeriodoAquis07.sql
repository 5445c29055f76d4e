-- The accrual periods of a contract, oldest first, by position: company, contract, start, end, the days of right that
-- the period's unjustified absences leave (art. 130 of the CLT) less those already paid, the period's situation, and
-- its absences. The period in which the contract's termination ends, its notice in lieu projected, gives the right in
-- proportion to the twelfths that the termination paid of it: none when it paid no proportional vacation. A period that
-- the termination or the projection completes, on its last day or after it, gives its whole right.
select P.CodigoEmpresa, P.CodigoFuncContr, P.DataInicial, P.DataFinal,
  max(0, round(case
    when coalesce(P.DiasFaltas, 0) <= 5 then 30
    when P.DiasFaltas <= 14 then 24
    when P.DiasFaltas <= 23 then 18
    when P.DiasFaltas <= 32 then 12
    else 0 end * coalesce(T.Avos / 12.0, 1), 2) - coalesce(P.DiasJaPagos, 0) - coalesce(P.DiasAbono, 0)) as DiasFerias,
  case coalesce(P.SitPeriodo, 1)
    when 1 then 'Aberto' when 2 then 'Gozado' when 3 then 'Indenizado' when 5 then 'Perdido' else '' end as Situacao,
  coalesce(P.DiasFaltas, 0) as DiasFaltas
from PeriodoAquis P
left join (
  select R.CodigoEmpresa, R.CodigoFuncContr,
    -- The notice line's whole days run from the day after the termination, or from its own day when the row says so.
    (select date(R.DataResc, (cast(RE.ReferEvento as integer)
        - iif(R.AvisoPrevio = 2 and R.InicioContagem = 1 and RE.ReferEvento >= 1, 1, 0)) || ' days')
     from RescisaoEvento RE join Evento E on E.CodigoEvento = RE.CodigoEvento
     where RE.CodigoEmpresa = R.CodigoEmpresa and RE.CodigoFuncContr = R.CodigoFuncContr
       and RE.Complementar = R.Complementar and E.CodigoEstrut = '05.02.01.01') as Projetada,
    R.DataResc,
    (select total(RE.ReferEvento) from RescisaoEvento RE join Evento E on E.CodigoEvento = RE.CodigoEvento
     where RE.CodigoEmpresa = R.CodigoEmpresa and RE.CodigoFuncContr = R.CodigoFuncContr
       and RE.Complementar = R.Complementar and E.CodigoEstrut = '05.13.01.01') as Avos
  from Rescisao R
  where R.Complementar = 1) T on T.CodigoEmpresa = P.CodigoEmpresa and T.CodigoFuncContr = P.CodigoFuncContr
  and coalesce(T.Projetada, T.DataResc) >= P.DataInicial
  and coalesce(T.Projetada, T.DataResc) < coalesce(P.DataFinal, '9999-12-31')
where P.CodigoEmpresa = :pCodigoEmpresa and P.CodigoFuncContr = :pCodigoFuncContr
order by P.DataInicial
