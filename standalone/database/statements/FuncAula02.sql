-- A teacher's hourly rates on a date, one for each lesson type under contract, lowest first.
select ValorRemun as ValorHora
from VRemuneracaoNaData
where CodigoEmpresa = :pCodigoEmpresa and CodigoFuncContr = :pCodigoFuncContr and DataRef = :pDataBase
  and CodigoProfTipoAula is not null
order by 1
