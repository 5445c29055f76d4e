-- The payments to other companies in an establishment's guide, by code.
select * from VGuiaOutraEmpresa
where CodigoEmpresa = :pCodigoEmpresa and CodigoEstab = :pCodigoEstab and Compet = :pCompet
  and TomadorDaGuia is null
order by CodigoOutEmp, Seq
