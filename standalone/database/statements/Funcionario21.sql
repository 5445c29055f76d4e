-- An employee who answers for records of the occupational profile: PIS, NIT, the registration in a professional
-- council, name and CPF.
select P.PISFunc as PisFunc, P.NumeroInscrINSS, FCO.NumeroRegistro as NumeroRegist, P.NomeFunc, P.CPFFunc as CpfFunc
from FuncContrato FC
join FuncPessoa P on P.CodigoFuncPessoa = FC.CodigoFuncPessoa
left join FuncConselho FCO on FCO.CodigoEmpresa = FC.CodigoEmpresa and FCO.CodigoFuncContr = FC.CodigoFuncContr
where FC.CodigoEmpresa = :pCodigoEmpresa and FC.CodigoFuncContr = :pCodigoFuncContr
