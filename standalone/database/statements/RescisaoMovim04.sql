-- The minutes of unjustified absence typed into the termination of a contract, in one row; none without such lines.
select sum(M.ReferEvento) as Refer
from RescisaoMovim M
join Evento E on E.CodigoEvento = M.CodigoEvento
where M.CodigoEmpresa = :pCodigoEmpresa and M.CodigoFuncContr = :pCodigoFuncContr and E.CodigoEstrut like '02.05%'
having count(*) > 0
