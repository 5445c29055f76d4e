-- The events for which employee pCodigoFuncContr of company pCodigoEmpresa has account pConta of their own.
select CodigoEvento from TabCtbFunc
where CodigoEmpresa = :pCodigoEmpresa and CodigoFuncContr = :pCodigoFuncContr
  and (ContaDebito = :pConta or ContaCredito = :pConta)
