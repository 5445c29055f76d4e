-- The invoices of an establishment's month from which the taker withheld INSS, in the establishment's guide.
select * from VGuiaNota
where CodigoEmpresa = :pCodigoEmpresa and CodigoEstab = :pCodigoEstab and Compet = :pCompet
  and TomadorDaGuia is null and RetencGPS > 0
order by CodigoOutEmp, Seq
