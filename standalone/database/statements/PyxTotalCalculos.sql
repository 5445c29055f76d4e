-- What a payroll's calculations keep besides their events. Slot: the periods.
select CodigoFuncContr, max(DependIR) as DependIR, max(DependSF) as DependSF, total(LiquidoJaPago) as LiquidoJaPago
from FuncPerCalculo
where CodigoEmpresa = :pCodigoEmpresa and CodigoPerCalculo in (%0:s)
group by CodigoFuncContr
order by CodigoFuncContr
