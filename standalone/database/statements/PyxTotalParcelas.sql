-- The shares of a payroll's events. Slots: the periods, the selection of contracts, the table, and its column that
-- names a share; a row whose share is null is no share of that kind.
select F.CodigoFuncContr, F.CodigoEvento, F.ReferEvento, F.BaseEvento, F.ValorEvento, F.%3:s as Parcela
from %2:s F
where F.CodigoEmpresa = :pCodigoEmpresa and F.CodigoPerCalculo in (%0:s) and F.%3:s is not null %1:s
