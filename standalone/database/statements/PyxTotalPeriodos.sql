-- The periods of one payroll of a company: the one named, else all of that competence and type. For an agreement's
-- back pay, only those that pay it.
select CodigoPerCalculo, DataInicialFolha, DataFinalFolha
from PeriodoCalculo
where CodigoEmpresa = :pCodigoEmpresa and Compet = :pCompet and CodigoTipoCalc = :pCodigoTipoCalc
  and CodigoPerCalculo = coalesce(:pCodigoPerCalculo, CodigoPerCalculo)
  and :pCodigoSindDissidio in (0, CodigoSindDissidioEmp)
order by CodigoPerCalculo
