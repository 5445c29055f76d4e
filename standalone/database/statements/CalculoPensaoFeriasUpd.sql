-- Moves the alimony of a vacation receipt to its payment date. Values in order: payment date, company, contract,
-- accrual start, vacation start, receipt sequence; the alimony is known by the vacation start alone.
with V (DataPgto, Empresa, Contrato, Inicio, InicioFerias, Seq) as (
  values (:DataPgto, :Empresa, :Contrato, :Inicio, :InicioFerias, :Seq))
update CalculoPensao
set DataPgto = (select DataPgto from V)
where CodigoEmpresa = (select Empresa from V) and CodigoFuncContr = (select Contrato from V)
  and DataInicialFerias = (select InicioFerias from V) and SeqReciboFerias = (select Seq from V)
