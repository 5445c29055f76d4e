-- A contract's salaries up to a date, the oldest first, with the reason of each change and the monthly minutes of the
-- schedule in force on its day, which make an hourly rate a month's pay. Of the rows of one date the last holds.
select FS.DataInicial, FS.ValorSal, FS.TipoSalario, M.DescrMotivo,
  (select E.CargaHorMensal from FuncEscala FE join Escala E on E.CodigoEscala = FE.CodigoEscala
   where FE.CodigoEmpresa = FS.CodigoEmpresa and FE.CodigoFuncContr = FS.CodigoFuncContr
     and FE.DataInicial <= FS.DataInicial
   order by FE.DataInicial desc limit 1) as CargaHorMensal
from FuncSalario FS
left join Motivo M on M.CodigoMotivo = FS.CodigoMotivo
where FS.CodigoEmpresa = :pCodigoEmpresa and FS.CodigoFuncContr = :pCodigoFuncContr and FS.DataInicial <= :pDataEmissao
  and FS.Seq = (select max(Seq) from FuncSalario where CodigoEmpresa = FS.CodigoEmpresa
    and CodigoFuncContr = FS.CodigoFuncContr and DataInicial = FS.DataInicial)
order by FS.DataInicial
