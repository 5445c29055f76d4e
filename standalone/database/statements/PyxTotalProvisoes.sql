-- The provisions of a month, which only its monthly payroll shows.
select C.CodigoFuncContr, F.ProvisaoMes as Ferias, F.INSS as INSSFerias, F.FGTS as FGTSFerias, F.PIS as PISFerias,
  D.ProvisaoMes as Salario13, D.INSS as INSS13, D.FGTS as FGTS13, D.PIS as PIS13
from FuncContrato C
left join ProvisaoFerias F
  on F.CodigoEmpresa = C.CodigoEmpresa and F.CodigoFuncContr = C.CodigoFuncContr and F.Compet = :pCompet
left join Provisao13 D
  on D.CodigoEmpresa = C.CodigoEmpresa and D.CodigoFuncContr = C.CodigoFuncContr and D.Compet = :pCompet
where C.CodigoEmpresa = :pCodigoEmpresa and :pCodigoTipoCalc = 1
order by C.CodigoFuncContr
