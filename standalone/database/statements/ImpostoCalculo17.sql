-- The FGTS of a contract in a period, over all its service takers, in the fourth column.
select CodigoEmpresa, CodigoFuncContr, CodigoPerCalculo, total(ValorFGTSNorm + ValorFGTS13) as ValorFGTS
from ImpostoCalculo
where CodigoEmpresa = :pCodigoEmpresa and CodigoFuncContr = :pCodigoFuncContr and CodigoPerCalculo = :pCodigoPerCalculo
  and ComProcesso = 1
