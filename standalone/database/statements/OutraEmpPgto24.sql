-- The payments to other companies in no service taker's guide, in a unit's, but those of casual labour through the union.
select * from VGuiaOutraEmpresa
where CodigoEmpresa = :pCodigoEmpresa and CodigoEstab = :pCodigoEstab and Compet = :pCompet and TomadorDaGuia is null
  and ClassifOrgan = :pClassifOrgan
  and GPSOrigem <> 6
order by CodigoOutEmp, Seq
