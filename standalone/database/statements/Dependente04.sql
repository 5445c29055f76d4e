-- A contract's dependants born by the issue date, the eldest first, with the age at which the family allowance ends.
select D.NomeDepend, D.DataNasc, coalesce(D.IdadeLimSalFam, 0) as IdadeLimSalFam
from Dependente D
where D.CodigoEmpresa = :pCodigoEmpresa and D.CodigoFuncContr = :pCodigoFuncContr and D.DataNasc <= :pDataEmissao
order by D.DataNasc, D.CodigoDepend
