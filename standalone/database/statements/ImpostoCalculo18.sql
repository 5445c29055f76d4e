-- A row when the contract has taxes in a unit's guide.
select CodigoFuncContr from VGuiaImposto
where CodigoEmpresa = :pCodigoEmpresa and CodigoPerCalculo = :pCodigoPerCalculo and CodigoFuncContr = :pCodigoFuncContr
  and TomadorDaGuia is null and ClassifOrgan = :pClassifOrgan
