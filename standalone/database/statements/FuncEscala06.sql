-- An employee's work schedules from the oldest, with their monthly and daily loads in minutes.
select FE.DataInicial as feDataInicial, FE.CodigoEscala as feCodigoEscala, E.DescrEscala as esDescrEscala,
  E.CargaHorMensal as esCargaHorMensal, E.CargaHorDiaria as esCargaHorDiaria
from FuncEscala FE
left join Escala E on E.CodigoEscala = FE.CodigoEscala
where FE.CodigoEmpresa = :CodigoEmpresa and FE.CodigoFuncContr = :CodigoFuncContr
order by FE.DataInicial
