-- An employee's periods of job stability from the oldest.
select FE.DataInicial as feDataInicial, FE.DataFinal as feDataFinal, FE.CodigoEstabil as feCodigoEstabil,
  E.DescrEstabil as estDescrEstabil
from FuncEstabil FE
left join Estabilidade E on E.CodigoEstabil = FE.CodigoEstabil
where FE.CodigoEmpresa = :CodigoEmpresa and FE.CodigoFuncContr = :CodigoFuncContr
order by FE.DataInicial
