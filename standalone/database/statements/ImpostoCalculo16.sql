-- A contract's FGTS base of the monthly payrolls, over all its service takers: a row per competence of those from the
-- second date to the third. The periods come first, so that each is one look-up by the calculation's key.
select P.Compet, total(I.BaseFGTSNorm) as BaseFGTSNorm
from PeriodoCalculo P
cross join ImpostoCalculo I
where P.CodigoEmpresa = :pCodigoEmpresa and P.Compet between :pInicio and :pFim and P.CodigoTipoCalc = 1
  and I.CodigoEmpresa = P.CodigoEmpresa and I.CodigoPerCalculo = P.CodigoPerCalculo
  and I.CodigoFuncContr = :pCodigoFuncContr and I.ComProcesso = 1
group by P.Compet
order by P.Compet
