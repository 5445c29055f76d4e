-- The two latest workplaces of an employee, the older first, as FuncLocal07 gives them.
select * from (
  select FL.DataTransf as flDataTransf, FL.CodigoEstab as flCodigoEstab, E.NomeEstab as esNomeFantasia,
    FL.ClassifOrgan as flClassifOrgan, O.DescrOrgan as organDescrOrgan, E.InscrFederal as esInscrFederal
  from FuncLocal FL
  left join Estab E on E.CodigoEmpresa = FL.CodigoEmpresa and E.CodigoEstab = FL.CodigoEstab
  left join Organograma O on O.CodigoEmpresa = FL.CodigoEmpresa and O.CodigoEstab = FL.CodigoEstab
    and O.ClassifOrgan = FL.ClassifOrgan
  where FL.CodigoEmpresa = :CodigoEmpresa and FL.CodigoFuncContr = :CodigoFuncContr
  order by FL.DataTransf desc
  limit 2
) order by flDataTransf
