-- The name of accounting place pCodigoLocalCtb of company pCodigoEmpresa.
select DescrLocalCtb as Nome from LocalContabil
where CodigoEmpresa = :pCodigoEmpresa and CodigoLocalCtb = :pCodigoLocalCtb
