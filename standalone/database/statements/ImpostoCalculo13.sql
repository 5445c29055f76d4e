-- A contract's social-security sums of one calculation, as stored with its taxes: a row for each contract type, none
-- when nothing was stored. The RAT includes what the FAP factor adds to it, which sumicINSSAcresFAP gives apart.
select TC.TipoContr as tcTipoContr,
  total(I.ValorINSS + I.ValorINSS13) as sumValorSegurado, total(I.INSSParteEmp) as sumicINSSParteEmp,
  total(I.INSSEntFinanc) as sumicINSSEntFinanc, total(I.INSSParteSAT + I.AcresFAP) as sumicINSSParteSat,
  total(I.INSSDirAuton) as sumicINSSDirAuton, total(I.AcresSAT) as sumicAcresSAT,
  total(I.INSSParteTerc) as sumINSSParteTerc, total(I.SalFamilia + I.Deducao) as sumValorDeducao,
  total(I.BaseINSSEmp + I.BaseINSS13Emp) as sumBaseINSS_INSS13, total(I.IsencaoFilantropica) as sumIsencaoFilantropica,
  total(I.AcresFAP) as sumicINSSAcresFAP
from ImpostoCalculo I
join FuncContrato F on F.CodigoEmpresa = I.CodigoEmpresa and F.CodigoFuncContr = I.CodigoFuncContr
left join TipoContrato TC on TC.CodigoTipoContr = F.CodigoTipoContr
where I.CodigoEmpresa = :pCodigoEmpresa and I.CodigoFuncContr = :pCodigoFuncContr
  and I.CodigoPerCalculo = :pCodigoPerCalculo and I.ComProcesso = 1
group by TC.TipoContr
