-- The two latest work schedules of an employee, the older first, as FuncEscala06 gives them.
select * from (
  select FE.DataInicial as feDataInicial, FE.CodigoEscala as feCodigoEscala, E.DescrEscala as esDescrEscala,
    E.CargaHorMensal as esCargaHorMensal, E.CargaHorDiaria as esCargaHorDiaria
  from FuncEscala FE
  left join Escala E on E.CodigoEscala = FE.CodigoEscala
  where FE.CodigoEmpresa = :CodigoEmpresa and FE.CodigoFuncContr = :CodigoFuncContr
  order by FE.DataInicial desc
  limit 2
) order by feDataInicial
