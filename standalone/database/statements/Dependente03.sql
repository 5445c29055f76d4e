-- A contract's parents, as its dependants record them.
select D.Sexo, D.NomeDepend
from Dependente D
where D.CodigoEmpresa = :pCodigoEmpresa and D.CodigoFuncContr = :pCodigoFuncContr and D.Parentesco = '03'
order by D.CodigoDepend
