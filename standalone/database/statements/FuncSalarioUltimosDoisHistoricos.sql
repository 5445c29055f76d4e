-- The two latest salaries of an employee, the older first, as FuncSalario05 gives them.
select * from (
  select FS.DataInicial as fsDataInicial, FS.ValorSal as fsValorSal, FS.TipoSalario as fsTipoSalario,
    FS.CodigoMotivo as fsCodigoMotivo, M.DescrMotivo as motDescrMotivo, null as fsCodigoEstrutSal, null as fsCodigoTabSal,
    FS.DataEfeito as fsDataEfeito, FS.Seq as FSSEQ
  from FuncSalario FS
  left join Motivo M on M.CodigoMotivo = FS.CodigoMotivo
  where FS.CodigoEmpresa = :CodigoEmpresa and FS.CodigoFuncContr = :CodigoFuncContr
  order by FS.DataInicial desc, FS.Seq desc
  limit 2
) order by fsDataInicial, FSSEQ
