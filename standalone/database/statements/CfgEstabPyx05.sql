-- The bank and the agency that keep the FGTS accounts of an establishment, in that order; no row when it has none.
select C.CodigoBancoFGTS, C.NumeroAgenciaFGTS
from CfgEstabPyx C
where C.CodigoEmpresa = :pCodigoEmpresa and C.CodigoEstab = :pCodigoEstab and C.CodigoBancoFGTS is not null
