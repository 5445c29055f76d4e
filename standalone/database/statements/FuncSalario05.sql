-- An employee's salaries from the oldest, with the reason of each change. The database keeps no salary structures
-- or tables, so their codes are null.
select FS.DataInicial as fsDataInicial, FS.ValorSal as fsValorSal, FS.TipoSalario as fsTipoSalario,
  FS.CodigoMotivo as fsCodigoMotivo, M.DescrMotivo as motDescrMotivo, null as fsCodigoEstrutSal, null as fsCodigoTabSal,
  FS.DataEfeito as fsDataEfeito, FS.Seq as FSSEQ
from FuncSalario FS
left join Motivo M on M.CodigoMotivo = FS.CodigoMotivo
where FS.CodigoEmpresa = :CodigoEmpresa and FS.CodigoFuncContr = :CodigoFuncContr
order by FS.DataInicial, FS.Seq
