-- The medical exams that an employee has had up to a day, from the oldest, with their nature, their results and the
-- doctor in charge.
select F.CodigoFuncContrResp, F.CodigoTerc, F.DataRealizado as DataExame, E.TipoExameMed,
  coalesce(E.DescrNaturezaPPP, E.DescrExameMed) as DescrNaturezaPPP, F.ExameRSPPP, F.ResultExame, F.AlterExame,
  F.Responsavel
from FuncExameMed F
join ExameMedico E on E.CodigoExameMed = F.CodigoExameMed
where F.CodigoEmpresa = :pCodigoEmpresa and F.CodigoFuncContr = :pCodigoFuncContr and F.DataRealizado <= :pData
order by F.DataRealizado, F.CodigoExameMed
