-- A contract's leaves that touch a window, given by its start and end, from the oldest: those that cost it months of
-- work for the unemployment insurance. A leave without its end runs on.
select A.DataAfast, coalesce(A.DiasLicMedica, 0) as DiasLicMedica, A.DataTermino
from Afastamento A
where A.CodigoEmpresa = :pCodigoEmpresa and A.CodigoFuncContr = :pCodigoFuncContr
  and (A.DataTermino is null or A.DataTermino >= :pDataInicial) and A.DataAfast <= :pDataFinal
order by A.DataAfast, A.Seq
