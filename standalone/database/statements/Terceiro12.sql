-- The payments to self-employed workers in a unit's guide, by name.
select * from VGuiaAutonomo
where CodigoEmpresa = :pCodigoEmpresa and CodigoEstab = :pCodigoEstab and Compet = :pCompet
  and TomadorDaGuia is null and ClassifOrgan = :pClassifOrgan
order by by_name(NomeTerc), CodigoTerc, Seq
