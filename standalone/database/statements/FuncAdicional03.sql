-- An employee's hazard and other allowances from the oldest, in percent, and their exposure to harmful agents.
select FA.DataInicial, FA.PercInsalub, FA.PercPericul, FA.PercInNatura, FA.PercTransf, FA.PercEspec, FA.JaExposto,
  cast(FA.AgenteNocivo as integer) as AgenteNocivo
from FuncAdicional FA
where FA.CodigoEmpresa = :CodigoEmpresa and FA.CodigoFuncContr = :CodigoFuncContr
order by FA.DataInicial
