-- As PlanoSaude, summed by operator, whose name stands as the beneficiary's.
select C.CodigoEmpresa, C.CodigoFuncContr, C.TipoDespesa, C.DataInicialFerias, C.DataFinalFerias, C.CodigoOutEmp,
  C.NomeOutEmp, C.NomeOutEmp as NomeBenef, sum(C.Valor) as Valor, sum(C.ValorBenfEmp) as ValorBenfEmp, C.DataAbono,
  C.DiasFerias, C.DiasAbono
from VCobrancaPlanoSaude C
where C.UltimoDia >= :pDataInicial and C.PrimeiroDia <= :pDataFinal %s
group by 1, 2, 3, 4, 5, 6
order by 1, 2, 3, 4, 5, 6
