-- The hourly rates that a company pays on a date to its other teachers of that schooling, lowest first.
select distinct ValorRemun as ValorHora
from VRemuneracaoNaData
where CodigoEmpresa = :pCodigoEmpresa and CodigoFuncContr <> :pCodigoFuncContr and DataRef = :pDataBase
  and GrauInstr = :pGrauInstr and Ativo and CodigoProfTipoAula is not null
order by 1
