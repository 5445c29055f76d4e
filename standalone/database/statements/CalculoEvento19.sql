-- The name of one organisational unit; no row when there is no such unit.
select DescrOrgan
from Organograma
where CodigoEmpresa = :pCodigoEmpresa and CodigoEstab = :pCodigoEstab and ClassifOrgan = :pClassifOrgan
