-- The value of one event of a vacation's own receipt, its first sequence; for 5002, the salary base.
select ValorEvento as SalarioBase
from FeriasEvento
where CodigoEmpresa = :pCodigoEmpresa and CodigoFuncContr = :pCodigoFuncContr and DataInicial = :pDataInicial
  and DataInicialFerias = :pDataInicialFerias and SeqReciboFerias = 1 and CodigoEvento = :pCodigoEvento
