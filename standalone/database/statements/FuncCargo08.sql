-- An employee's jobs up to a day, from the oldest, with both codes of the occupations' classification and the
-- function held: its name (the job's when it has none) and what the occupational profile says of it.
select FC.DataInicial as Periodo, C.CBO as Cargo, C.CBO94, FU.DescrFuncaoPPP as FuncaoPPP,
  coalesce(FU.DescrFuncao, C.DescrCargo) as Funcao, FC.CodigoCargo
from FuncCargo FC
left join Cargo C on C.CodigoCargo = FC.CodigoCargo
left join Funcao FU on FU.CodigoFuncao = FC.CodigoFuncao
where FC.CodigoEmpresa = :pCodigoEmpresa and FC.CodigoFuncContr = :pCodigoFuncContr and FC.DataInicial <= :pData
order by FC.DataInicial
