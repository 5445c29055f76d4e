-- A contract's leaves from the oldest, with their situation and notes.
select S.DescrSit, A.DataAfast, A.DataTermino, null as Observ
from Afastamento A
left join Situacao S on S.CodigoSit = A.CodigoSit
where A.CodigoEmpresa = :pCodigoEmpresa and A.CodigoFuncContr = :pCodigoFuncContr
order by A.DataAfast, A.Seq
