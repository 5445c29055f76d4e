-- The earnings of a contract in a period.
select C.CodigoEvento, E.DescrEvento, C.ReferEvento, C.ValorEvento
from CalculoEvento C
join Evento E on E.CodigoEvento = C.CodigoEvento
where C.CodigoEmpresa = :CodigoEmpresa and C.CodigoFuncContr = :CodigoFuncContr
  and C.CodigoPerCalculo = :CodigoPerCalculo and C.CodigoEvento < 5000 and E.TipoEvento in (1, 2, 5) and C.ValorEvento <> 0
order by C.CodigoEvento
