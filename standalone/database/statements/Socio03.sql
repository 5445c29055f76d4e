-- The partner who answers for a company: registration, the CPF of whoever represents a partner that is a company, PIS,
-- NIT and name.
select S.InscrFederal, S.CPFRespResLegal, S.NomeSocio, S.PisSocio, S.NumeroInscrINSS
from Socio S
where S.CodigoEmpresa = :pCodigoEmpresa and S.CodigoSocio = :pRespCNPJ
