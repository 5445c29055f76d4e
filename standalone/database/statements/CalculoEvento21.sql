-- A contract's transport-voucher lines of the monthly payroll of a competence: what the passes are worth (01.01.17.02)
-- and what the employee pays of them (97.04.01), each as its structure and value.
select E.CodigoEstrut, C.ValorEvento
from PeriodoCalculo P
join CalculoEvento C on C.CodigoEmpresa = P.CodigoEmpresa and C.CodigoPerCalculo = P.CodigoPerCalculo
join Evento E on E.CodigoEvento = C.CodigoEvento
where P.CodigoEmpresa = :pCodigoEmpresa and P.CodigoTipoCalc = 1 and P.Compet = date(:pCompet, 'start of month')
  and C.CodigoFuncContr = :pCodigoFuncContr and (E.CodigoEstrut like '01.01.17.02%' or E.CodigoEstrut like '97.04.01%')
