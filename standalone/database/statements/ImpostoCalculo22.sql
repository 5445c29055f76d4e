-- A contract's taxes in a service taker's guide for one unit; no row when it has none there.
select * from VGuiaImposto
where CodigoEmpresa = :pCodigoEmpresa and CodigoPerCalculo = :pCodigoPerCalculo and CodigoFuncContr = :pCodigoFuncContr
  and TomadorDaGuia = :pCodigoOutEmp and ClassifOrgan = :pClassifOrgan
