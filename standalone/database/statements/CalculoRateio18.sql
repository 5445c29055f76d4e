-- The events of an establishment's employees that are allocated to one service taker, by name.
select * from VGuiaEventoRateado
where CodigoEmpresa = :pCodigoEmpresa and CodigoPerCalculo = :pCodigoPerCalculo and CodigoEstab = :pCodigoEstab
  and CodigoOutEmp = :pCodigoOutEmp
order by by_name(NomeFunc), CodigoFuncContr, CodigoEvento
