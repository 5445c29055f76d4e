-- The invoices in a service taker's guide, by code.
select * from VGuiaNota
where CodigoEmpresa = :pCodigoEmpresa and CodigoEstab = :pCodigoEstab and Compet = :pCompet
  and TomadorDaGuia = :pCodigoOutEmp
order by CodigoOutEmp, Seq
