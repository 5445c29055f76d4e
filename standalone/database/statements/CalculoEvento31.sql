-- The sum of a contract's lines in a period for each event type of a range. Codes from 5000 up are totals, not lines.
select E.TipoEvento, sum(C.ValorEvento) as Total
from CalculoEvento C
join Evento E on E.CodigoEvento = C.CodigoEvento
where C.CodigoEmpresa = :pCodigoEmpresa and C.CodigoFuncContr = :pCodigoFuncContr
  and C.CodigoPerCalculo = :pCodigoPerCalculo and C.CodigoEvento < 5000
  and E.TipoEvento between :pTipoEvento1 and :pTipoEvento2
group by E.TipoEvento
