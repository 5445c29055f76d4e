-- The name of other company pCodigoOutEmp.
select NomeOutEmp as Nome from OutraEmpresa where CodigoOutEmp = :pCodigoOutEmp
