-- The payments to self-employed workers in a service taker's guide, by name.
select * from VGuiaAutonomo
where CodigoEmpresa = :pCodigoEmpresa and CodigoEstab = :pCodigoEstab and Compet = :pCompet
  and TomadorDaGuia = :pCodigoOutEmp
order by by_name(NomeTerc), CodigoTerc, Seq
