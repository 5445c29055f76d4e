-- A contract's FGTS base of the monthly payrolls, over all its service takers: a row per competence of those from the
-- second date to the third.
select P.Compet, total(I.BaseFGTSNorm) as BaseFGTSNorm
from ImpostoCalculo I
join PeriodoCalculo P on P.CodigoEmpresa = I.CodigoEmpresa and P.CodigoPerCalculo = I.CodigoPerCalculo
where I.CodigoEmpresa = :pCodigoEmpresa and P.Compet between :pInicio and :pFim
  and I.CodigoFuncContr = :pCodigoFuncContr and I.ComProcesso = 1 and P.CodigoTipoCalc = 1
group by P.Compet
order by P.Compet
