-- The payment lines for which self-employed worker pCodigoTerc of company pCodigoEmpresa has account pConta.
select CodigoServico from TabCtbTerc
where CodigoEmpresa = :pCodigoEmpresa and CodigoTerc = :pCodigoTerc
  and (ContaDebito = :pConta or ContaCredito = :pConta)
