-- The union contributions that a payroll withheld. Slot: the periods.
select CodigoFuncContr, total(ValorContrib * (TipoGRCS = 1)) as Sindical,
  total(ValorContrib * (TipoGRCS in (2, 5))) as Assistencial, total(ValorContrib * (TipoGRCS = 3)) as Confederativa,
  total(ValorContrib * (TipoGRCS = 4)) as Mensalidade
from GRCS
where CodigoEmpresa = :pCodigoEmpresa and CodigoPerCalculo in (%0:s)
group by CodigoFuncContr
order by CodigoFuncContr
