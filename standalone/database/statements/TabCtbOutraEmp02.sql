-- The events for which other company pCodigoOutEmp has account pConta of its own with company pCodigoEmpresa.
select CodigoEvento from TabCtbOutraEmp
where CodigoEmpresa = :pCodigoEmpresa and CodigoOutEmp = :pCodigoOutEmp
  and (ContaDebito = :pConta or ContaCredito = :pConta)
