-- The leaves of a contract that touch an accrual period, given by its end and then its start, with what their
-- situation does to vacation. This payroll marks no leave as excused from that: SitPerdeFerias is always 1.
select A.DataAfast, coalesce(A.DiasLicMedica, 0) as DiasLicMedica, A.DataTermino, 1 as SitPerdeFerias,
  coalesce(S.TipoSit, 0) as TipoSit, coalesce(S.PerdeFerias, 0) as PerdeFerias
from Afastamento A
join Situacao S on S.CodigoSit = A.CodigoSit
where A.CodigoEmpresa = :pCodigoEmpresa and A.CodigoFuncContr = :pCodigoFuncContr
  and A.DataAfast <= :pDataFinal and (A.DataTermino is null or A.DataTermino >= :pDataInicial)
order by A.DataAfast, A.Seq
