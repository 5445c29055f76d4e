-- The provisions of a month, which only its monthly payroll shows. A contract's vacation provision adds up its accrual
-- years.
select C.CodigoFuncContr, F.ProvisaoMes as Ferias, F.INSS as INSSFerias, F.FGTS as FGTSFerias, F.PIS as PISFerias,
  D.ProvisaoMes as Salario13, D.INSS as INSS13, D.FGTS as FGTS13, D.PIS as PIS13
from FuncContrato C
left join (select CodigoFuncContr, sum(ProvisaoMes + Mes1Terc) as ProvisaoMes, sum(INSS) as INSS, sum(FGTS) as FGTS,
             sum(PIS) as PIS
           from ProvisaoFerias where CodigoEmpresa = :pCodigoEmpresa and Compet = :pCompet
           group by CodigoFuncContr) F
  on F.CodigoFuncContr = C.CodigoFuncContr
left join Provisao13 D
  on D.CodigoEmpresa = C.CodigoEmpresa and D.CodigoFuncContr = C.CodigoFuncContr and D.Compet = :pCompet
where C.CodigoEmpresa = :pCodigoEmpresa and :pCodigoTipoCalc = 1
order by C.CodigoFuncContr
