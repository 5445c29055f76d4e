-- A contract's employer's part of INSS in one calculation, as stored with its taxes: the employer's base, the rate of
-- the company's GPS table in force in the competence, and the amount; no row when nothing was stored.
select total(I.BaseINSSEmp + I.BaseINSS13Emp) as BaseParteEmp,
  coalesce((select G.PercParteEmp from GPS G
            where G.CodigoEmpresa = P.CodigoEmpresa and G.CodigoTabGPS = 1 and G.DataInicial <= P.Compet
            order by G.DataInicial desc limit 1), 0) as PercParteEmp,
  total(I.INSSParteEmp) as ValorParteEmp
from ImpostoCalculo I
join PeriodoCalculo P on P.CodigoEmpresa = I.CodigoEmpresa and P.CodigoPerCalculo = I.CodigoPerCalculo
where I.CodigoEmpresa = :pCodigoEmpresa and I.CodigoFuncContr = :pCodigoFuncContr
  and I.CodigoPerCalculo = :pCodigoPerCalculo and I.ComProcesso = 1
group by I.CodigoEmpresa, I.CodigoFuncContr
