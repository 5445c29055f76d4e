-- The daily minutes of the schedule of a contract in force on a date.
select E.CargaHorDiaria
from FuncEscala F
join Escala E on E.CodigoEscala = F.CodigoEscala
where F.CodigoEmpresa = :pCodigoEmpresa and F.CodigoFuncContr = :pCodigoFuncContr and F.DataInicial <= :pData
order by F.DataInicial desc
limit 1
