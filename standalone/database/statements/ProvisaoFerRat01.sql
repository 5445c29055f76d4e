-- A contract's vacation provision of one month for one allocation key, third included, with its charges; 0 for a
-- service taker or a cost centre means none. No row when none was made.
select sum(ProvisaoMes + Mes1Terc) as Sum_Provisao_Mes, sum(INSS) as Sum_INSS, sum(FGTS) as Sum_FGTS,
  sum(PIS) as Sum_PIS
from ProvisaoFeriasRateio
where CodigoEmpresa = :pCodigoEmpresa and CodigoFuncContr = :pCodigoFuncContr and Compet = :pCompet
  and coalesce(CodigoOutEmp, 0) = coalesce(:pCodigoOutEmp, 0)
  and coalesce(CodigoCentroCusto, 0) = coalesce(:pCodigoCentroCusto, 0)
having count(*) > 0
