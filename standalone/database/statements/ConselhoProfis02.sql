-- A professional council by its code.
select C.CodigoConselho, C.NomeConselho, C.SiglaConselho
from ConselhoProfis C
where C.CodigoConselho = :pCodigoConselho
