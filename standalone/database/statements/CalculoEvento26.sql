-- The events of an establishment's employees that no service taker's guide takes, by name.
select * from VGuiaEventoProprio
where CodigoEmpresa = :pCodigoEmpresa and CodigoPerCalculo = :pCodigoPerCalculo and CodigoEstab = :pCodigoEstab
order by by_name(NomeFunc), CodigoFuncContr, CodigoEvento
