-- A contract's taxes in a service taker's guide for one unit; no row when it has none there. Its rows of the taker
-- under each cost centre are added up, in the columns of VGuiaImposto.
select sum(BaseFGTSNorm), sum(BaseFGTS13), sum(BasePIS), sum(BasePIS13), sum(BaseINSSEmp), sum(BaseINSS13Emp),
  sum(BaseINSSFunc), sum(BaseINSS13Func), sum(ValorFGTS13), sum(ValorFGTSNorm), sum(ValorPIS), sum(ValorPIS13),
  sum(ValorGRRFNorm), sum(ValorGRRF13), sum(INSSDirAuton), sum(INSSEntFinanc), sum(INSSParteSATComFAP), sum(AcresSAT),
  sum(AcresFAP)
from VGuiaImposto
where CodigoEmpresa = :pCodigoEmpresa and CodigoPerCalculo = :pCodigoPerCalculo and CodigoFuncContr = :pCodigoFuncContr
  and TomadorDaGuia = :pCodigoOutEmp and ClassifOrgan = :pClassifOrgan
group by CodigoFuncContr
