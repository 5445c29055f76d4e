-- An employee's exposure to harmful agents up to a day, from the oldest: the years of exposure that give early
-- retirement ('00' none) and whether the employee had been exposed before.
select A.DataInicial as Periodo, A.AgenteNocivo, A.JaExposto
from FuncAdicional A
where A.CodigoEmpresa = :pCodigoEmpresa and A.CodigoFuncContr = :pCodigoFuncContr and A.DataInicial <= :pData
order by A.DataInicial
