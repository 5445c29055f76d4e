-- A teacher's own rate for each kind of lesson, as in force at the hire.
-- key: CodigoTipoAula
select A.CodigoTipoAula, A.ValorHora
from FuncAula A
where A.CodigoEmpresa = :pCodigoEmpresa and A.CodigoFuncContr = :pCodigoFunc
  and A.DataInicial = (select max(DataInicial) from FuncAula
    where CodigoEmpresa = A.CodigoEmpresa and CodigoFuncContr = A.CodigoFuncContr
      and CodigoTipoAula = A.CodigoTipoAula and DataInicial <= :pDataAdm)
