-- The payments to self-employed workers in an establishment's guide, by name.
select * from VGuiaAutonomo
where CodigoEmpresa = :pCodigoEmpresa and CodigoEstab = :pCodigoEstab and Compet = :pCompet
  and TomadorDaGuia is null
order by by_name(NomeTerc), CodigoTerc, Seq
