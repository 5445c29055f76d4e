-- An establishment's name.
select NomeEstab from Estab where CodigoEmpresa = :pCodigoEmpresa and CodigoEstab = :pCodigoEstab
