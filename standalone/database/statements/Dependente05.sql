-- An employee's dependants, parents included, in the order of their codes.
select D.CodigoDepend, D.NomeDepend, D.DataNasc, D.Sexo, D.Parentesco
from Dependente D
where D.CodigoEmpresa = :CodigoEmpresa and D.CodigoFuncContr = :CodigoFuncContr
order by D.CodigoDepend
