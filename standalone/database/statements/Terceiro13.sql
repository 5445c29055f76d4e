-- The payments to self-employed workers in a service taker's guide for one unit, by code.
select * from VGuiaAutonomo
where CodigoEmpresa = :pCodigoEmpresa and CodigoEstab = :pCodigoEstab and Compet = :pCompet
  and TomadorDaGuia = :pCodigoOutEmp and ClassifOrgan = :pClassifOrgan
order by CodigoTerc, Seq
