-- The invoices in a service taker's guide for one unit, by name.
select * from VGuiaNota
where CodigoEmpresa = :pCodigoEmpresa and CodigoEstab = :pCodigoEstab and Compet = :pCompet
  and TomadorDaGuia = :pCodigoOutEmp and ClassifOrgan = :pClassifOrgan
order by by_name(NomeOutEmp), CodigoOutEmp, Seq
