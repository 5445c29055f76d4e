-- A row when the contract has taxes in a service taker's guide for one unit.
select CodigoFuncContr from VGuiaImposto
where CodigoEmpresa = :pCodigoEmpresa and CodigoPerCalculo = :pCodigoPerCalculo and CodigoFuncContr = :pCodigoFuncContr
  and TomadorDaGuia = :pCodigoOutEmp and ClassifOrgan = :pClassifOrgan
