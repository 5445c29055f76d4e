-- A contract's 13th-salary provision of one month for one allocation key, with its charges: 0 for a
-- service taker means none, and 0 for a cost centre means any: provisions are kept under the cost centre of the
-- workplace, also where the pay is not allocated, and a key that names no cost centre holds the pay of all of them.
-- No row when none was made.
select sum(ProvisaoMes) as Sum_Provisao_Mes_13, sum(INSS) as Sum_INSS_13, sum(FGTS) as Sum_FGTS_13,
  sum(PIS) as Sum_PIS_13
from Provisao13Rateio
where CodigoEmpresa = :pCodigoEmpresa and CodigoFuncContr = :pCodigoFuncContr and Compet = :pCompet
  and coalesce(CodigoOutEmp, 0) = coalesce(:pCodigoOutEmp, 0)
  and coalesce(:pCodigoCentroCusto, 0) in (0, CodigoCentroCusto)
having count(*) > 0
