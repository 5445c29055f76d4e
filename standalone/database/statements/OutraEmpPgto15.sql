-- The payments to other companies in a service taker's guide, but those of casual labour through the union.
select * from VGuiaOutraEmpresa
where CodigoEmpresa = :pCodigoEmpresa and CodigoEstab = :pCodigoEstab and Compet = :pCompet and TomadorDaGuia = :pCodigoOutEmp
  and GPSOrigem <> 6
order by CodigoOutEmp, Seq
