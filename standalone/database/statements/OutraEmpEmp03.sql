-- What an outside company is to one of ours: whether it has a guide of its own, and its GPS table.
select PossuiGPS, CodigoTabGPS from OutraEmpEmp where CodigoEmpresa = :CodigoEmpresa and CodigoOutEmp = :CodigoOutEmp
