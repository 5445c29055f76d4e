-- Gives an accrual period a new end and payment deadline, open (1). Values in order: situation, end, deadline, user,
-- moment, origin, company, contract, start of the period.
with V (Sit, Fim, Limite, Usuario, Momento, Origem, Empresa, Contrato, Inicio) as (
  values (:Sit, :Fim, :Limite, :Usuario, :Momento, :Origem, :Empresa, :Contrato, :Inicio))
update PeriodoAquis
set SitPeriodo = (select Sit from V), DataFinal = (select Fim from V), DataLimPgto = (select Limite from V)
where CodigoEmpresa = (select Empresa from V) and CodigoFuncContr = (select Contrato from V)
  and DataInicial = (select Inicio from V)
