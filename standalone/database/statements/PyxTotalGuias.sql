-- The social-security guides of a payroll, with the rates of their service taker, unit or establishment. Slots: the
-- periods, the kinds of guide, and the selection.
select D.TipoGPS, D.CodigoEstab, D.ClassifOrgan, D.CodigoOutEmp as CodigoTomador, D.ValorSegurado, D.ValorEmpresa,
  D.ValorTerceiro, D.ValorDeducao, D.ValorCompensacao, D.ValorCompensacaoMObra, D.IsencaoFilantropica,
  D.ValorINSSConvenio, D.ValorDebito, D.ValorSalContribFunc, D.ValorSalContribDir, D.ValorSalContribTerc,
  G.CodigoFPAS, G.PercParteEmp, G.PercEntFinanc, G.PercParteSAT, G.PercAcrescFAP, G.PercDirAuton, G.PercParteTerc
from DebitoGPS D
left join OutraEmpEmp T on T.CodigoEmpresa = D.CodigoEmpresa and T.CodigoOutEmp = D.CodigoOutEmp
left join Organograma O
  on O.CodigoEmpresa = D.CodigoEmpresa and O.CodigoEstab = D.CodigoEstab and O.ClassifOrgan = D.ClassifOrgan
left join CfgEstabPyx E on E.CodigoEmpresa = D.CodigoEmpresa and E.CodigoEstab = D.CodigoEstab
left join GPS G
  on G.CodigoEmpresa = D.CodigoEmpresa and G.CodigoTabGPS = coalesce(T.CodigoTabGPS, O.CodigoTabGPS, E.CodigoTabGPS)
  and G.DataInicial = (select max(DataInicial) from GPS
    where CodigoEmpresa = G.CodigoEmpresa and CodigoTabGPS = G.CodigoTabGPS and DataInicial <= :pCompet)
where D.CodigoEmpresa = :pCodigoEmpresa and exists (
    select 1 from PeriodoCalculo where CodigoEmpresa = D.CodigoEmpresa and CodigoPerCalculo in (%0:s))
  and D.TipoGPS in (%1:s) and D.FormaDebito in (0, 1)
  -- The 13th salary has one guide a year, whichever month calculated it.
  and iif(D.TipoGPS = 2, extract(year from D.DataLctoCtr) = extract(year from :pCompet), D.DataLctoCtr = :pCompet) %2:s
order by D.CodigoEstab, D.CodigoOutEmp, D.ClassifOrgan, D.ChaveDebitoGPS
