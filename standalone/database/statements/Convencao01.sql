-- How the union counts an accrual period's twelfths, by the convention in force on a date. No row reads as 0 and 0.
select coalesce(ContrPerAquis, 0) as ContrPerAquis, coalesce(DiasAvoFerias, 0) as DiasAvoFerias
from SindConvencao
where CodigoSind = :pCodigoSind and DataInicial <= :pData
order by DataInicial desc
limit 1
