-- A contract's provision of one month for vacation, with its charges, over its accrual years; no row when none was
-- made.
select sum(ProvisaoMes + Mes1Terc) as Sum_Provisao_Mes, sum(INSS) as Sum_INSS, sum(FGTS) as Sum_FGTS,
  sum(PIS) as Sum_PIS
from ProvisaoFerias
where CodigoEmpresa = :pCodigoEmpresa and CodigoFuncContr = :pCodigoFuncContr and Compet = :pCompet
group by CodigoEmpresa, CodigoFuncContr
