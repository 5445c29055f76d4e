-- A contract's INSS base by the kind of pay (SalFixo, SalAdic, SalExtra, SalComis, SalTercFerias), the family allowance
-- and maternity pay that the employer recovers (SalDeducao) and all that the employer bears (InssEmp), summed over its
-- tax rows of one calculation that fall to one service taker under one cost centre. No row when none was stored.
select I.CodigoEmpresa, I.CodigoPerCalculo, I.CodigoFuncContr,
  cast(sum(I.SalINSSFixo) as numeric(18, 2)) as SalFixo, cast(sum(I.SalINSSAdic) as numeric(18, 2)) as SalAdic,
  cast(sum(I.SalINSSHoraExtra) as numeric(18, 2)) as SalExtra, cast(sum(I.SalINSSComis) as numeric(18, 2)) as SalComis,
  cast(sum(I.SalINSS1TercFerias) as numeric(18, 2)) as SalTercFerias,
  cast(sum(I.SalFamilia + I.Deducao) as numeric(18, 2)) as SalDeducao,
  cast(sum(I.INSSParteEmp + I.INSSEntFinanc + I.INSSParteSAT + I.AcresFAP + I.INSSParteTerc + I.INSSDirAuton
           + I.AcresSAT - I.IsencaoFilantropica) as numeric(18, 2)) as InssEmp
from ImpostoCalculo I
where I.CodigoPerCalculo = :pCodigoPerCalculo and I.CodigoEmpresa = :pCodigoEmpresa
  and I.CodigoFuncContr = :pCodigoFuncContr and I.ComProcesso = 1
  and I.CodigoOutEmp = :pCodigoOutEmp and I.CodigoCentroCusto = :pCodigoCentroCusto
group by I.CodigoEmpresa, I.CodigoPerCalculo, I.CodigoFuncContr
