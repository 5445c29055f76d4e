-- A contract's provision of one month for vacation, with its charges; no row when none was made.
select ProvisaoMes as Sum_Provisao_Mes, INSS as Sum_INSS, FGTS as Sum_FGTS, PIS as Sum_PIS
from ProvisaoFerias
where CodigoEmpresa = :pCodigoEmpresa and CodigoFuncContr = :pCodigoFuncContr and Compet = :pCompet
