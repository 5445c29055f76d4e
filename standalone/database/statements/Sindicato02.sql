-- How a union counts the twelfths of an accrual period on a termination's day, by its latest convention begun by then.
select coalesce(C.ContrPerAquis, 0) as ContrPerAquis, coalesce(C.DiasAvoFerias, 0) as DiasAvoFerias,
  C.MesesHomologResc
from SindConvencao C
where C.DataInicial = (select max(DataInicial) from SindConvencao where CodigoSind = :pCodigoSind
    and DataInicial <= :pDataResc)
  and C.CodigoSind = :pCodigoSind
