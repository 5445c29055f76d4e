-- The back pay of a collective agreement, by month. Slot: the selection of contracts.
select F.CodigoFuncContr, F.CodigoEvento, total(F.ReferEvento) as ReferEvento, total(F.BaseEvento) as BaseEvento,
  total(F.ValorEvento) as ValorEvento, P.Compet
from SindDissidioCalculoParcDet F
join PeriodoCalculo P on P.CodigoEmpresa = F.CodigoEmpresa and P.CodigoPerCalculo = F.CodigoPerCalculo
where F.CodigoEmpresa = :pCodigoEmpresa and F.CodigoSindDissidioEmp = :pCodigoSindDissidio %0:s
group by F.CodigoFuncContr, P.Compet, F.CodigoEvento
