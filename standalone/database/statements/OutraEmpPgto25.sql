-- The payments to other companies in a service taker's guide of a unit, but those of casual labour through the union.
select * from VGuiaOutraEmpresa
where CodigoEmpresa = :pCodigoEmpresa and CodigoEstab = :pCodigoEstab and Compet = :pCompet and TomadorDaGuia = :pCodigoOutEmp
  and ClassifOrgan = :pClassifOrgan
  and GPSOrigem <> 6
order by CodigoOutEmp, Seq
