-- An employee's workplaces up to a day, from the oldest: the establishment's registration and the unit's name as the
-- sector.
select FL.DataTransf as Periodo, E.InscrFederal, O.DescrOrgan as Setor, FL.CodigoEstab, FL.ClassifOrgan
from FuncLocal FL
left join Estab E on E.CodigoEmpresa = FL.CodigoEmpresa and E.CodigoEstab = FL.CodigoEstab
left join Organograma O on O.CodigoEmpresa = FL.CodigoEmpresa and O.CodigoEstab = FL.CodigoEstab
  and O.ClassifOrgan = FL.ClassifOrgan
where FL.CodigoEmpresa = :pCodigoEmpresa and FL.CodigoFuncContr = :pCodigoFuncContr and FL.DataTransf <= :pData
order by FL.DataTransf
