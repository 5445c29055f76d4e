-- The other jobs that a contract's person has declared, with us or with others, up to a day: a row for each month.
select M.Compet, M.CodigoEmpresa as OutraCodigoEmpresa, M.CodigoFuncContr as OutroCodigoFuncContr, M.CodigoOutEmp
from FuncContrato A
join MultiploVinculo M on M.CodigoFuncPessoa = A.CodigoFuncPessoa and M.Compet <= :pData
  and (M.CodigoFuncContr is null or M.CodigoEmpresa <> A.CodigoEmpresa or M.CodigoFuncContr <> A.CodigoFuncContr)
where A.CodigoEmpresa = :pCodigoEmpresa and A.CodigoFuncContr = :pCodigoFuncContr
order by M.Compet
