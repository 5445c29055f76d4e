-- The invoices in a unit's guide, by name.
select * from VGuiaNota
where CodigoEmpresa = :pCodigoEmpresa and CodigoEstab = :pCodigoEstab and Compet = :pCompet
  and TomadorDaGuia is null and ClassifOrgan = :pClassifOrgan
order by by_name(NomeOutEmp), CodigoOutEmp, Seq
