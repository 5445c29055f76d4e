-- A partner who works in the company has the NIT of that work, which the occupational profile names.
UPDATE Socio SET PisSocio = (SELECT P.PISFunc FROM FuncPessoa P WHERE P.CPFFunc = Socio.InscrFederal LIMIT 1)
WHERE RespLegal = 1;
