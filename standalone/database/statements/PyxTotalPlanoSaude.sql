-- The health-plan charges of a payroll, by operator. A monthly payroll also has those of the vacations and
-- terminations within it, whose rows have no period (null, or 0 where another program stored none so). Slot: the
-- periods.
select C.CodigoFuncContr, C.CodigoOutEmp, O.NomeOutEmp, coalesce(D.NomeDepend, F.NomeFunc) as NomeBenef, C.TipoDespesa,
  C.Valor, C.DataInicialFerias, V.DataFinalFerias, V.DiasFerias, V.DataAbono, V.DiasAbono, C.Complementar
from CalculoFuncPlanoSaude C
join Funcionario F on F.CodigoEmpresa = C.CodigoEmpresa and F.CodigoFuncContr = C.CodigoFuncContr
left join OutraEmpresa O on O.CodigoOutEmp = C.CodigoOutEmp
left join Dependente D
  on D.CodigoEmpresa = C.CodigoEmpresa and D.CodigoFuncContr = C.CodigoFuncContr and D.CodigoDepend = C.CodigoDepend
left join ReciboFerias V on V.CodigoEmpresa = C.CodigoEmpresa and V.CodigoFuncContr = C.CodigoFuncContr
  and V.DataInicialFerias = C.DataInicialFerias and V.SeqReciboFerias = coalesce(C.SeqReciboFerias, 1)
left join Rescisao R
  on R.CodigoEmpresa = C.CodigoEmpresa and R.CodigoFuncContr = C.CodigoFuncContr and R.Complementar = C.Complementar
where C.CodigoEmpresa = :pCodigoEmpresa and (C.CodigoPerCalculo in (%0:s) or coalesce(C.CodigoPerCalculo, 0) = 0)
  and (coalesce(C.CodigoPerCalculo, 0) <> 0 or :pCodigoTipoCalc = 1 and (
    R.DataResc between :pDataInicial and :pDataFinal
    or V.DataInicialFerias <= :pDataFinal and V.DataFinalFerias >= :pDataInicial))
order by C.CodigoFuncContr, C.CodigoOutEmp, C.CodigoDepend, C.TipoDespesa, C.Seq
