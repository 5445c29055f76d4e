-- The kind of one calculation period.
select CodigoTipoCalc from PeriodoCalculo where CodigoEmpresa = :pCodigoEmpresa and CodigoPerCalculo = :pCodigoPerCalculo
