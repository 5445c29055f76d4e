-- The payments to other companies in an establishment's guide, by name.
select * from VGuiaOutraEmpresa
where CodigoEmpresa = :pCodigoEmpresa and CodigoEstab = :pCodigoEstab and Compet = :pCompet
  and TomadorDaGuia is null
order by by_name(NomeOutEmp), CodigoOutEmp, Seq
