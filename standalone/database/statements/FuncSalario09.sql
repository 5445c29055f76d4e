-- A contract's salaries up to a date, the oldest first, with the reason of each change. Of the rows of one date the
-- last holds.
select FS.DataInicial, FS.ValorSal, FS.TipoSalario, M.DescrMotivo
from FuncSalario FS
left join Motivo M on M.CodigoMotivo = FS.CodigoMotivo
where FS.CodigoEmpresa = :pCodigoEmpresa and FS.CodigoFuncContr = :pCodigoFuncContr and FS.DataInicial <= :pDataEmissao
  and FS.Seq = (select max(Seq) from FuncSalario where CodigoEmpresa = FS.CodigoEmpresa
    and CodigoFuncContr = FS.CodigoFuncContr and DataInicial = FS.DataInicial)
order by FS.DataInicial
