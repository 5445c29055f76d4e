-- The formation courses that a job requires.
select F.CodigoCursoForm, F.DescrCursoForm
from CargoCursoFormacao C
join CursoFormacao F on F.CodigoCursoForm = C.CodigoCursoForm
where C.CodigoCargo = :pCodigoCargo
order by F.CodigoCursoForm
