-- The invoices of an establishment's month from which the taker withheld INSS, in that taker's own guide.
select * from VGuiaNota
where CodigoEmpresa = :pCodigoEmpresa and CodigoEstab = :pCodigoEstab and Compet = :pCompet
  and TomadorDaGuia = :pCodigoOutEmp and RetencGPS > 0
order by CodigoOutEmp, Seq
