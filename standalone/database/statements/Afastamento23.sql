-- The leaves of a contract that meet the days from :pInicio to :pFim; a leave that has not ended runs on.
select CodigoEmpresa, CodigoFuncContr, DataAfast, Seq, DataTermino, CodigoSit
from Afastamento
where CodigoEmpresa = :pCodigoEmpresa and CodigoFuncContr = :pCodigoFuncContr
  and DataAfast <= :pFim and (DataTermino is null or DataTermino >= :pInicio)
order by DataAfast, Seq
