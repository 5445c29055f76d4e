-- The events of an establishment's employees that are allocated to one service taker, by contract.
select * from VGuiaEventoRateado
where CodigoEmpresa = :pCodigoEmpresa and CodigoPerCalculo = :pCodigoPerCalculo and CodigoEstab = :pCodigoEstab
  and CodigoOutEmp = :pCodigoOutEmp
order by CodigoFuncContr, CodigoEvento
