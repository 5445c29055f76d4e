-- The taxes that are due on a payroll's calculations. Slot: the periods.
select CodigoFuncContr, CodigoOutEmp, BaseINSSEmp, BaseINSS13Emp, BaseINSSCVA, ValorINSS, ValorINSS13, BasePIS,
  ValorPIS, INSSParteEmp, INSSEntFinanc, INSSParteSAT, AcresFAP, AcresSAT, INSSDirAuton, INSSParteTerc, SalFamilia,
  Deducao, IsencaoFilantropica
from ImpostoCalculo
where CodigoEmpresa = :pCodigoEmpresa and CodigoPerCalculo in (%0:s) and ComProcesso = 1
