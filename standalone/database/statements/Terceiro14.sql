-- The payments to self-employed workers in a service taker's guide for one unit, by name.
select * from VGuiaAutonomo
where CodigoEmpresa = :pCodigoEmpresa and CodigoEstab = :pCodigoEstab and Compet = :pCompet
  and TomadorDaGuia = :pCodigoOutEmp and ClassifOrgan = :pClassifOrgan
order by by_name(NomeTerc), CodigoTerc, Seq
