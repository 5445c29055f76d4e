-- The open accrual periods of a contract, oldest first: company, contract.
select DataInicial, DataFinal, DataLimPgto, DiasJaPagos, DiasAbono
from PeriodoAquis
where CodigoEmpresa = :CodigoEmpresa and CodigoFuncContr = :CodigoFuncContr and SitPeriodo = 1
order by DataInicial
