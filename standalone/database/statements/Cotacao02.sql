-- The rate of a currency on a date; no row when none was stored for that very day.
select ValorCotacao
from Cotacao
where CodigoMoeda = :pCodigoMoeda and DataCotacao = :pDataCotacao
