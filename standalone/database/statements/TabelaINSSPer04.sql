-- For a kind of contract, whether the RAIS declares it, and the minimum wage in force in each month from the start of
-- the year of a date to the start of the next year, by the kind's INSS table; 0 where none is. The month is the key.
with recursive Tipo as (
  select ConstaRais, CodigoTabINSS from TipoContrato where CodigoTipoContr = :pCodigoTipoContr
), Mes(Mes) as (
  select date(:pData, 'start of year')
  union all
  select date(Mes, '+1 month') from Mes where Mes < date(:pData, 'start of year', '+1 year')
)
select M.Mes, coalesce(T.ConstaRais, 0) as ConstaRais,
  coalesce((select W.SalarioMinimo from TabelaINSSPer W
            where W.CodigoTabINSS = T.CodigoTabINSS and W.DataInicial <= M.Mes
            order by W.DataInicial desc limit 1), 0) as SalarioMinimo
from Mes M
left join Tipo T on 1 = 1
order by M.Mes
