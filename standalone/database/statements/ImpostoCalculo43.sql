-- A row when the contract has taxes in any guide.
select CodigoFuncContr from VGuiaImposto
where CodigoEmpresa = :pCodigoEmpresa and CodigoPerCalculo = :pCodigoPerCalculo and CodigoFuncContr = :pCodigoFuncContr
