-- The units that are paid in one unit's guide.
select ClassifOrgan
from Organograma
where CodigoEmpresa = :pCodigoEmpresa and CodigoEstab = :pCodigoEstab and Central = 2
  and ClassifOrganCentr = :pClassifOrgan
order by ClassifOrgan
