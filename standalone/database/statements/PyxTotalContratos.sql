-- The contracts of a payroll, with their situation on its last day. Slots: the employee view, and the condition on it.
select F.CodigoFuncContr, F.NomeFunc as Nome, F.CPFFunc, F.DataAdm, F.DataDem,
  F.FormaCalculo, F.TipoSalario, F.ValorSal, F.FolhaHoraDia, F.CargaHorMensal, F.DescrCargo, F.CBO, F.CodigoTipoContr,
  F.DescrTipoContr, coalesce(F.TipoContr in ('04', '08'), 0) as Diretor, F.DiaContrExp, F.DiaProrrogContrExp,
  F.CodigoEstab, F.ClassifOrgan, F.CodigoLocalCtb,
  coalesce(
    case when F.DataDem <= :pDataFinal then 7 end,
    (select 2 from ReciboFerias
     where CodigoEmpresa = F.CodigoEmpresa and CodigoFuncContr = F.CodigoFuncContr
       and TipoRecibo is not 3 and :pDataFinal between DataInicialFerias and DataFinalFerias),
    (select CodigoSit from Afastamento
     where CodigoEmpresa = F.CodigoEmpresa and CodigoFuncContr = F.CodigoFuncContr
       and :pDataFinal between DataAfast and coalesce(DataTermino, :pDataFinal)
     order by DataAfast desc, Seq desc),
    1) as CodigoSit
from %0:s F
where F.CodigoEmpresa = :pCodigoEmpresa and %1:s
order by F.CodigoFuncContr
