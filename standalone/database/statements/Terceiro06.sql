-- The payments to self-employed workers in a service taker's guide, by code.
select * from VGuiaAutonomo
where CodigoEmpresa = :pCodigoEmpresa and CodigoEstab = :pCodigoEstab and Compet = :pCompet
  and TomadorDaGuia = :pCodigoOutEmp
order by CodigoTerc, Seq
