-- The two latest periods of job stability of an employee, the older first, as FuncEstabil05 gives them.
select * from (
  select FE.DataInicial as feDataInicial, FE.DataFinal as feDataFinal, FE.CodigoEstabil as feCodigoEstabil,
    E.DescrEstabil as estDescrEstabil
  from FuncEstabil FE
  left join Estabilidade E on E.CodigoEstabil = FE.CodigoEstabil
  where FE.CodigoEmpresa = :CodigoEmpresa and FE.CodigoFuncContr = :CodigoFuncContr
  order by FE.DataInicial desc
  limit 2
) order by feDataInicial
