-- The name of employee pCodigoFuncContr of company pCodigoEmpresa.
select P.NomeFunc as Nome from FuncContrato K join FuncPessoa P on P.CodigoFuncPessoa = K.CodigoFuncPessoa
where K.CodigoEmpresa = :pCodigoEmpresa and K.CodigoFuncContr = :pCodigoFuncContr
