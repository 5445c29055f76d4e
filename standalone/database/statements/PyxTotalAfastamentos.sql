-- Each contract's latest leave within a period. Vacations, terminations and absences are not leaves.
select A.CodigoFuncContr, max(A.DataAfast) as DataAfast, A.DataTermino, S.DescrSit
from Afastamento A
join Situacao S on S.CodigoSit = A.CodigoSit and S.TipoSit not in (1, 2, 7, 99)
where A.CodigoEmpresa = :pCodigoEmpresa and A.DataAfast <= :pDataFinal
  and coalesce(A.DataTermino, :pDataInicial) >= :pDataInicial
group by A.CodigoFuncContr
order by A.CodigoFuncContr
