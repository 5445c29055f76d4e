-- The court-ordered pensions of a payroll, by beneficiary. A monthly payroll also has those of the vacations and
-- terminations within it, whose rows have no period (null, or 0 where another program stored none so). Slot: the
-- periods.
select C.CodigoFuncContr, P.NomeBenef, C.CodigoEstrut, C.ValorPensao as Valor, P.TipoPgto, P.PercValor,
  C.DataInicialFerias, V.DataFinalFerias, V.DiasFerias, V.DataAbono, V.DiasAbono
from CalculoPensao C
join PensaoJud P
  on P.CodigoEmpresa = C.CodigoEmpresa and P.CodigoFuncContr = C.CodigoFuncContr and P.CodigoBenef = C.CodigoBenef
left join ReciboFerias V on V.CodigoEmpresa = C.CodigoEmpresa and V.CodigoFuncContr = C.CodigoFuncContr
  and V.DataInicialFerias = C.DataInicialFerias and V.SeqReciboFerias = coalesce(C.SeqReciboFerias, 1)
left join Rescisao R
  on R.CodigoEmpresa = C.CodigoEmpresa and R.CodigoFuncContr = C.CodigoFuncContr and R.Complementar = C.Complementar
where C.CodigoEmpresa = :pCodigoEmpresa and (C.CodigoPerCalculo in (%0:s) or coalesce(C.CodigoPerCalculo, 0) = 0)
  and (coalesce(C.CodigoPerCalculo, 0) <> 0 or :pCodigoTipoCalc = 1 and (
    R.DataResc between :pDataInicial and :pDataFinal
    or V.DataInicialFerias <= :pDataFinal and V.DataFinalFerias >= :pDataInicial))
order by C.CodigoFuncContr, C.CodigoBenef, C.CodigoEstrut
