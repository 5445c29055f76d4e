-- The payments to self-employed workers in a unit's guide, by code.
select * from VGuiaAutonomo
where CodigoEmpresa = :pCodigoEmpresa and CodigoEstab = :pCodigoEstab and Compet = :pCompet
  and TomadorDaGuia is null and ClassifOrgan = :pClassifOrgan
order by CodigoTerc, Seq
