-- The weekly minutes of each event in a teacher's timetable at the hire.
select CodigoEvento, sum(NumeroHoras) as NumeroHoras
from FuncHorProf
where CodigoEmpresa = :pCodigoEmpresa and CodigoFuncContr = :pCodigoFunc
  and DataInicial = (select max(DataInicial) from FuncHorProf
    where CodigoEmpresa = :pCodigoEmpresa and CodigoFuncContr = :pCodigoFunc and DataInicial <= :pDataAdm)
group by CodigoEvento
order by CodigoEvento
