-- The improvement courses that a job requires.
select A.CodigoCursoAp, A.DescrCursoAp
from CargoCursoAperf C
join CursoAperf A on A.CodigoCursoAp = C.CodigoCursoAp
where C.CodigoCargo = :pCodigoCargo
order by A.CodigoCursoAp
