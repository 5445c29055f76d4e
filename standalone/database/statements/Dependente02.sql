-- An employee's dependants of one kinship and sex, the name second: with kinship '03' and sex 2, the mother.
select D.CodigoDepend, D.NomeDepend, D.DataNasc
from Dependente D
where D.CodigoEmpresa = :pCodigoEmpresa and D.CodigoFuncContr = :pCodigoFuncContr and D.Parentesco = :pParentesco
  and D.Sexo = :pSexo
order by D.CodigoDepend
