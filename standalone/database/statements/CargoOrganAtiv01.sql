-- The activities of a job in one unit of an establishment.
select A.DescrAtivTrab, CO.DetalhAtivTrab
from CargoOrganAtiv CO
join AtivTrab A on A.CodigoAtivTrab = CO.CodigoAtivTrab
where CO.CodigoEmpresa = :pCodigoEmpresa and CO.CodigoEstab = :pCodigoEstab and CO.ClassifOrgan = :pClassifOrgan
  and CO.CodigoCargo = :pCodigoCargo
order by CO.CodigoAtivTrab
