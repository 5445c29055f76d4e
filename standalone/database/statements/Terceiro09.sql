-- An outside party who answers for records of the occupational profile: PIS, NIT, the registration in a professional
-- council, name and CPF.
select T.PISTerc as PisTerc, T.NumeroInscrINSS, T.NumeroRegist, T.NomeTerc, T.CPFTerc as CpfTerc
from Terceiro T
where T.CodigoTerc = :pCodigoTerc
