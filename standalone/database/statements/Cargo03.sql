-- The work activities of a job.
select A.CodigoAtivTrab, A.DescrAtivTrab
from CargoAtivTrab C
join AtivTrab A on A.CodigoAtivTrab = C.CodigoAtivTrab
where C.CodigoCargo = :pCodigoCargo
order by A.CodigoAtivTrab
