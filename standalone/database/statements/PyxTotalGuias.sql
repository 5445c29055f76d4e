-- The social-security guides of a payroll. Slots: the periods, the kinds of guide, and the selection.
select D.TipoGPS, D.CodigoEstab, D.ClassifOrgan, D.CodigoOutEmp as CodigoTomador, D.ValorSegurado, D.ValorEmpresa,
  D.ValorTerceiro, D.ValorDeducao, D.ValorCompensacao, D.ValorCompensacaoMObra, D.IsencaoFilantropica,
  D.ValorINSSConvenio, D.ValorDebito, D.ValorSalContribFunc, D.ValorSalContribDir, D.ValorSalContribTerc
from DebitoGPS D
where D.CodigoEmpresa = :pCodigoEmpresa and exists (
    select 1 from PeriodoCalculo where CodigoEmpresa = D.CodigoEmpresa and CodigoPerCalculo in (%0:s))
  and D.TipoGPS in (%1:s) and D.FormaDebito in (0, 1)
  -- The 13th salary has one guide a year, whichever month calculated it.
  and iif(D.TipoGPS = 2, extract(year from D.DataLctoCtr) = extract(year from :pCompet), D.DataLctoCtr = :pCompet) %2:s
order by D.ChaveDebitoGPS
