-- The name of a kind of note; no row when there is no such kind.
select DescrAnot
from Anotacao
where CodigoAnot = :pCodigoAnot
