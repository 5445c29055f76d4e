-- Deletes one accrual period: company, contract, start.
delete from PeriodoAquis
where CodigoEmpresa = :CodigoEmpresa and CodigoFuncContr = :CodigoFuncContr and DataInicial = :DataInicial
