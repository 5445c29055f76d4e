-- The health-plan charges that touch the days between two dates, one row per beneficiary. The slot takes conditions on
-- the alias C that begin with "and".
select C.CodigoEmpresa, C.CodigoFuncContr, C.TipoDespesa, C.DataInicialFerias, C.DataFinalFerias, C.CodigoOutEmp,
  C.TipoBeneficiario, C.CodigoDepend, coalesce(C.CodigoDepend, 0) as Seq, C.NomeOutEmp, C.NomeBenef, C.Valor,
  C.ValorBenfEmp, C.DataAbono, C.DiasFerias, C.DiasAbono, C.Complementar
from VCobrancaPlanoSaude C
where C.UltimoDia >= :pDataInicial and C.PrimeiroDia <= :pDataFinal %s
order by 1, 2, 3, 4, 5, 6, 7, 8
