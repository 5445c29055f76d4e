-- The leave of a contract in force on a date, the one that began last first. No row for an employee at work.
select A.DataAfast, A.DataTermino, A.CodigoSit, S.DescrSit
from Afastamento A
left join Situacao S on S.CodigoSit = A.CodigoSit
where A.CodigoEmpresa = :pCodigoEmpresa and A.CodigoFuncContr = :pCodigoFuncContr
  and A.DataAfast <= :pData and (A.DataTermino is null or A.DataTermino >= :pData)
order by A.DataAfast desc, A.Seq desc
