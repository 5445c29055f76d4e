-- The settings of a kind of contract: ProporcCalculoFeriasDia "1" counts vacation twelfths by the day.
select cast(coalesce(ProporcCalculoFeriasDia, 0) as text) as ProporcCalculoFeriasDia, TipoContr
from TipoContrato
where CodigoTipoContr = :pCodigoTipoContr
