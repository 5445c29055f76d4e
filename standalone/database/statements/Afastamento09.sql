-- The absences of a contract that fall within a window: company, contract, first and last day of the window. A leave
-- without an end lasts.
select CodigoEmpresa, CodigoFuncContr, DataAfast, Seq, DataTermino, CodigoSit
from Afastamento
where CodigoEmpresa = :CodigoEmpresa and CodigoFuncContr = :CodigoFuncContr
  and (DataTermino is null or DataTermino >= :Inicio) and DataAfast <= :Fim
