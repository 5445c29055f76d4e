-- The name of account pConta in the chart of accounts of company pCodigoEmpresa.
select DescrConta as Nome from PlanoConta where CodigoEmpresa = :pCodigoEmpresa and Conta = :pConta
