-- The activities of a job, with how the job carries each out.
select A.DescrAtivTrab, CA.DetalhAtivTrab
from CargoAtivTrab CA
join AtivTrab A on A.CodigoAtivTrab = CA.CodigoAtivTrab
where CA.CodigoCargo = :pCodigoCargo
order by CA.CodigoAtivTrab
