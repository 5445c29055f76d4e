-- The invoices in a service taker's guide, by name.
select * from VGuiaNota
where CodigoEmpresa = :pCodigoEmpresa and CodigoEstab = :pCodigoEstab and Compet = :pCompet
  and TomadorDaGuia = :pCodigoOutEmp
order by by_name(NomeOutEmp), CodigoOutEmp, Seq
