-- Each establishment's social-security rates in a competence. Slot: the selection.
select E.CodigoEstab, G.CodigoFPAS, G.PercParteEmp, G.PercEntFinanc, G.PercParteSAT, G.PercAcrescFAP, G.PercDirAuton,
  G.PercParteTerc
from CfgEstabPyx E
join GPS G on G.CodigoEmpresa = E.CodigoEmpresa and G.CodigoTabGPS = E.CodigoTabGPS
  and G.DataInicial = (select max(DataInicial) from GPS
    where CodigoEmpresa = G.CodigoEmpresa and CodigoTabGPS = G.CodigoTabGPS and DataInicial <= :pCompet)
where E.CodigoEmpresa = :pCodigoEmpresa %0:s
order by E.CodigoEstab
