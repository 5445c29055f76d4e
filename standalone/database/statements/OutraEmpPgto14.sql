-- The payments to other companies in no service taker's guide and no unit, but those of casual labour through the union.
select * from VGuiaOutraEmpresa
where CodigoEmpresa = :pCodigoEmpresa and CodigoEstab = :pCodigoEstab and Compet = :pCompet and TomadorDaGuia is null
  and GPSOrigem <> 6
order by CodigoOutEmp, Seq
