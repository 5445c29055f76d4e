-- The two latest allowance records of an employee, the older first, as FuncAdicional03 gives them.
select * from (
  select FA.DataInicial, FA.PercInsalub, FA.PercPericul, FA.PercInNatura, FA.PercTransf, FA.PercEspec, FA.JaExposto,
    cast(FA.AgenteNocivo as integer) as AgenteNocivo
  from FuncAdicional FA
  where FA.CodigoEmpresa = :CodigoEmpresa and FA.CodigoFuncContr = :CodigoFuncContr
  order by FA.DataInicial desc
  limit 2
) order by DataInicial
