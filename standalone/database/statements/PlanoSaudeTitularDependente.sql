-- As PlanoSaude, summed by operator for the holder and for the dependants.
select C.CodigoEmpresa, C.CodigoFuncContr, C.TipoDespesa, C.DataInicialFerias, C.DataFinalFerias, C.CodigoOutEmp,
  C.TipoBeneficiario, C.NomeOutEmp, iif(C.TipoBeneficiario = 1, 'Titular', 'Dependentes') as NomeBenef,
  sum(C.Valor) as Valor, sum(C.ValorBenfEmp) as ValorBenfEmp, C.DataAbono, C.DiasFerias, C.DiasAbono
from VCobrancaPlanoSaude C
where C.UltimoDia >= :pDataInicial and C.PrimeiroDia <= :pDataFinal %s
group by 1, 2, 3, 4, 5, 6, 7
order by 1, 2, 3, 4, 5, 6, 7
