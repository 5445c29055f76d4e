-- An employee's leaves from the oldest, with their situation.
select A.DataAfast as afDataAfast, A.DataTermino as afDataTermino, A.CodigoSit as afCodigoSit, S.DescrSit as sitDescrSit
from Afastamento A
left join Situacao S on S.CodigoSit = A.CodigoSit
where A.CodigoEmpresa = :CodigoEmpresa and A.CodigoFuncContr = :CodigoFuncContr
order by A.DataAfast, A.Seq
