-- An employee's salaries from the oldest, with the reason of each change: FuncSalario05 without the raise, for a
-- history that works the raise out as it prints.
select FS.DataInicial as fsDataInicial, FS.ValorSal as fsValorSal, FS.TipoSalario as fsTipoSalario,
  FS.CodigoMotivo as fsCodigoMotivo, M.DescrMotivo as motDescrMotivo, null as fsCodigoEstrutSal, null as fsCodigoTabSal,
  FS.DataEfeito as fsDataEfeito, FS.Seq as FSSEQ
from FuncSalario FS
left join Motivo M on M.CodigoMotivo = FS.CodigoMotivo
where FS.CodigoEmpresa = :CodigoEmpresa and FS.CodigoFuncContr = :CodigoFuncContr
order by FS.DataInicial, FS.Seq
