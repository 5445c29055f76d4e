-- A contract's provision of one month for the 13th salary, with its charges; no row when none was made.
select ProvisaoMes as Sum_Provisao_Mes_13, INSS as Sum_INSS_13, FGTS as Sum_FGTS_13, PIS as Sum_PIS_13
from Provisao13
where CodigoEmpresa = :pCodigoEmpresa and CodigoFuncContr = :pCodigoFuncContr and Compet = :pCompet
