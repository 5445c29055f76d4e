-- The events of an establishment's employees that no service taker's guide takes, by contract.
select * from VGuiaEventoProprio
where CodigoEmpresa = :pCodigoEmpresa and CodigoPerCalculo = :pCodigoPerCalculo and CodigoEstab = :pCodigoEstab
order by CodigoFuncContr, CodigoEvento
