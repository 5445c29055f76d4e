-- A company's period of a competence and type of calculation; the first, should it have several.
select CodigoPerCalculo, DataInicialFolha, DataFinalFolha, DataPgto
from PeriodoCalculo
where CodigoEmpresa = :pCodigoEmpresa and Compet = :pCompet and CodigoTipoCalc = :pCodigoTipoCalc
order by CodigoPerCalculo
limit 1
