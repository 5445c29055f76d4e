-- The INSS that a contract's calculation bears, and its employer's charges, summed over the tax rows of those rows
-- that name no service taker, under any cost centre (pCodigoOutEmp and pCodigoCentroCusto are not read). The charges
-- include the FAP surcharge, which sumicINSSAcresFAP gives apart; a row for each kind of contract, none without tax
-- rows.
select I.CodigoEmpresa, I.CodigoPerCalculo, I.CodigoFuncContr, T.TipoContr as tcTipoContr,
  cast(sum(I.ValorINSS + I.ValorINSS13) as numeric(18, 2)) as sumValorSegurado,
  cast(sum(I.INSSParteEmp) as numeric(18, 2)) as sumicINSSParteEmp,
  cast(sum(I.INSSEntFinanc) as numeric(18, 2)) as sumicINSSEntFinanc,
  cast(sum(I.INSSParteSAT + I.AcresFAP) as numeric(18, 2)) as sumicINSSParteSat,
  cast(sum(I.INSSDirAuton) as numeric(18, 2)) as sumicINSSDirAuton,
  cast(sum(I.AcresSAT) as numeric(18, 2)) as sumicAcresSAT,
  cast(sum(I.INSSParteTerc) as numeric(18, 2)) as sumINSSParteTerc,
  cast(sum(I.SalFamilia + I.Deducao) as numeric(18, 2)) as sumValorDeducao,
  cast(sum(I.BaseINSSEmp + I.BaseINSS13Emp) as numeric(18, 2)) as sumBaseINSS_INSS13,
  cast(sum(I.IsencaoFilantropica) as numeric(18, 2)) as sumIsencaoFilantropica,
  cast(sum(I.AcresFAP) as numeric(18, 2)) as sumicINSSAcresFAP
from ImpostoCalculo I
join FuncContrato F on F.CodigoEmpresa = I.CodigoEmpresa and F.CodigoFuncContr = I.CodigoFuncContr
join TipoContrato T on T.CodigoTipoContr = F.CodigoTipoContr
where I.CodigoPerCalculo = :pCodigoPerCalculo and I.CodigoEmpresa = :pCodigoEmpresa
  and I.CodigoFuncContr = :pCodigoFuncContr and I.ComProcesso = 1
  and I.CodigoOutEmp is null
group by I.CodigoEmpresa, I.CodigoPerCalculo, I.CodigoFuncContr, T.TipoContr
