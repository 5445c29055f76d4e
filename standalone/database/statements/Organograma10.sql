-- In which guide a unit is paid; no row when there is no such unit.
select Central, ClassifOrganCentr
from Organograma
where CodigoEmpresa = :pCodigoEmpresa and CodigoEstab = :pCodigoEstab and ClassifOrgan = :pClassifOrgan
