-- The description of one event; no row when there is no such event.
select DescrEvento
from Evento
where CodigoEvento = :CodigoEvento
