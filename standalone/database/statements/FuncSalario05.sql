-- An employee's salaries from the oldest, with the reason of each change and the raise over the salary before, in per
-- cent (0 for the first). The database keeps no salary structures or tables, so their codes are null.
select FS.DataInicial as fsDataInicial, FS.ValorSal as fsValorSal, FS.TipoSalario as fsTipoSalario,
  FS.CodigoMotivo as fsCodigoMotivo, M.DescrMotivo as motDescrMotivo, null as fsCodigoEstrutSal, null as fsCodigoTabSal,
  FS.DataEfeito as fsDataEfeito, FS.Seq as FSSEQ,
  coalesce((FS.ValorSal - lag(FS.ValorSal) over Earlier) * 100 / nullif(lag(FS.ValorSal) over Earlier, 0), 0)
    as fsPercAumento
from FuncSalario FS
left join Motivo M on M.CodigoMotivo = FS.CodigoMotivo
where FS.CodigoEmpresa = :CodigoEmpresa and FS.CodigoFuncContr = :CodigoFuncContr
window Earlier as (partition by FS.CodigoEmpresa, FS.CodigoFuncContr order by FS.DataInicial, FS.Seq)
order by FS.DataInicial, FS.Seq
