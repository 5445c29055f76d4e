-- The value of one event of a vacation, for the receipts of its later sequences (a third paid apart, instalments):
-- the event as the vacation's own receipt holds it, else as the earliest sequence that has it.
select ValorEvento as SalarioBase
from FeriasEvento
where CodigoEmpresa = :pCodigoEmpresa and CodigoFuncContr = :pCodigoFuncContr and DataInicial = :pDataInicial
  and DataInicialFerias = :pDataInicialFerias and CodigoEvento = :pCodigoEvento
order by SeqReciboFerias
limit 1
