-- The name of company pCodigoEmpresa.
select NomeEmpresa as Nome from Empresa where CodigoEmpresa = :pCodigoEmpresa
