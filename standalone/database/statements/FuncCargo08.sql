-- An employee's jobs up to a day, from the oldest: the job's name and both codes of the occupations' classification,
-- and the function held, by its name and by what the occupational profile says of it.
select FC.DataInicial as Periodo, C.DescrCargo, C.CBO as Cargo, C.CBO94, FU.DescrFuncaoPPP as FuncaoPPP,
  FU.DescrFuncao as Funcao, FC.CodigoCargo
from FuncCargo FC
left join Cargo C on C.CodigoCargo = FC.CodigoCargo
left join Funcao FU on FU.CodigoFuncao = FC.CodigoFuncao
where FC.CodigoEmpresa = :pCodigoEmpresa and FC.CodigoFuncContr = :pCodigoFuncContr and FC.DataInicial <= :pData
order by FC.DataInicial
