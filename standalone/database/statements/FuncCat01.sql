-- An employee's work-accident communications (CAT), by the day on which each was registered, else of the accident.
select coalesce(A.DataRegistroCat, A.DataAcid) as DataRegistroPPP, A.NumeroCat
from AcidTrab A
where A.CodigoEmpresa = :pCodigoEmpresa and A.CodigoFuncContr = :pCodigoFuncContr
order by 1, A.Seq
