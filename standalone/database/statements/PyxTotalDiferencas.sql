-- The back pay of a collective agreement, by month: the differences of each month, and what a leaver's termination
-- supplement of the agreement adds to the termination's items, as the differences of the termination's month (its
-- FGTS fine is deposited apart, as a termination's is). Slot: the selection of contracts.
select F.CodigoFuncContr, F.CodigoEvento, total(F.ReferEvento) as ReferEvento, total(F.BaseEvento) as BaseEvento,
  total(F.ValorEvento) as ValorEvento, F.Compet
from (
  select D.CodigoFuncContr, D.CodigoEvento, D.ReferEvento, D.BaseEvento, D.ValorEvento, P.Compet
  from SindDissidioCalculoParcDet D
  join PeriodoCalculo P on P.CodigoEmpresa = D.CodigoEmpresa and P.CodigoPerCalculo = D.CodigoPerCalculo
  where D.CodigoEmpresa = :pCodigoEmpresa and D.CodigoSindDissidioEmp = :pCodigoSindDissidio
  union all
  select E.CodigoFuncContr, E.CodigoEvento, E.ReferEvento, E.BaseEvento, E.ValorEvento,
    date(R.DataResc, 'start of month')
  from Rescisao R
  join RescisaoEvento E on E.CodigoEmpresa = R.CodigoEmpresa and E.CodigoFuncContr = R.CodigoFuncContr
    and E.Complementar = R.Complementar
  join Evento V on V.CodigoEvento = E.CodigoEvento
  where R.CodigoEmpresa = :pCodigoEmpresa and R.CodigoSindDissidioEmp = :pCodigoSindDissidio and R.Complementar > 1
    and E.CodigoEvento < 5000 and substr(V.CodigoEstrut, 1, 8) <> '98.01.10'
) F
where 1 = 1 %0:s
group by F.CodigoFuncContr, F.Compet, F.CodigoEvento
