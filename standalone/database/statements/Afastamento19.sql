-- What keeps a contract from work on a date: its end (situation 7), else the leave or vacation (2) that began
-- last. No row for an employee at work. Some reports read CodigoSit by its position.
select A.CodigoEmpresa, A.CodigoFuncContr, A.DataAfast, A.DataTermino, S.DescrSit, A.CodigoSit
from (
  select CodigoEmpresa, CodigoFuncContr, DataAfast, DataTermino, CodigoSit, Seq
  from Afastamento
  where CodigoEmpresa = :pCodigoEmpresa and CodigoFuncContr = :pCodigoFuncContr
    and DataAfast <= :pData and (DataTermino is null or DataTermino >= :pData)
  union all
  select CodigoEmpresa, CodigoFuncContr, DataInicialFerias, DataFinalFerias, 2, 0
  from ReciboFerias
  where CodigoEmpresa = :pCodigoEmpresa and CodigoFuncContr = :pCodigoFuncContr
    and :pData between DataInicialFerias and DataFinalFerias and TipoRecibo is not 3
  union all
  select CodigoEmpresa, CodigoFuncContr, DataDem, null, 7, 0
  from FuncContrato
  where CodigoEmpresa = :pCodigoEmpresa and CodigoFuncContr = :pCodigoFuncContr and DataDem <= :pData
) A
left join Situacao S on S.CodigoSit = A.CodigoSit
order by A.CodigoSit = 7 desc, A.DataAfast desc, A.Seq desc
limit 1
