-- A contract's 13th-salary provision of one month for one allocation key, with its charges; 0 for a service taker or
-- a cost centre means none. No row when none was made.
select sum(ProvisaoMes) as Sum_Provisao_Mes_13, sum(INSS) as Sum_INSS_13, sum(FGTS) as Sum_FGTS_13,
  sum(PIS) as Sum_PIS_13
from Provisao13Rateio
where CodigoEmpresa = :pCodigoEmpresa and CodigoFuncContr = :pCodigoFuncContr and Compet = :pCompet
  and coalesce(CodigoOutEmp, 0) = coalesce(:pCodigoOutEmp, 0)
  and coalesce(CodigoCentroCusto, 0) = coalesce(:pCodigoCentroCusto, 0)
having count(*) > 0
