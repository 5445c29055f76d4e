-- An employee's workplaces, from the oldest: establishment and unit from each day of transfer.
select FL.DataTransf as DataInicial, FL.CodigoEstab, FL.ClassifOrgan
from FuncLocal FL
where FL.CodigoEmpresa = :pCodigoEmpresa and FL.CodigoFuncContr = :pCodigoFuncContr
order by FL.DataTransf
