-- A contract's parents: those of the person's record first, then those that the dependants record, so that a parent
-- recorded as a dependant comes last and prevails.
select R.Sexo, R.NomeDepend
from (
  select 0 as Origem, 0 as CodigoDepend, 1 as Sexo, P.NomePai as NomeDepend
  from FuncContrato C
  join FuncPessoa P on P.CodigoFuncPessoa = C.CodigoFuncPessoa
  where C.CodigoEmpresa = :pCodigoEmpresa and C.CodigoFuncContr = :pCodigoFuncContr and coalesce(P.NomePai, '') <> ''
  union all
  select 0, 1, 2, P.NomeMae
  from FuncContrato C
  join FuncPessoa P on P.CodigoFuncPessoa = C.CodigoFuncPessoa
  where C.CodigoEmpresa = :pCodigoEmpresa and C.CodigoFuncContr = :pCodigoFuncContr and coalesce(P.NomeMae, '') <> ''
  union all
  select 1, D.CodigoDepend, D.Sexo, D.NomeDepend
  from Dependente D
  where D.CodigoEmpresa = :pCodigoEmpresa and D.CodigoFuncContr = :pCodigoFuncContr and D.Parentesco = '03'
) R
order by R.Origem, R.CodigoDepend
