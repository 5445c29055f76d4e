-- Closes (2) or reopens (1) an accrual period with a vacation receipt: its absence figures, the days of rest and sold
-- that its receipts took, and its payment deadline. Values in order: situation, days away, of military service, of
-- maternity leave, of paid leave, of unjustified absence, days of rest, days sold, user, moment, origin, deadline,
-- company, contract, start of the period. The period keeps no author, moment or origin.
with V (Sit, Afast, ServMilit, LicMatern, LicRem, Faltas, Ferias, Abono, Usuario, Momento, Origem, Limite, Empresa,
        Contrato, Inicio) as (
  values (:Sit, :Afast, :ServMilit, :LicMatern, :LicRem, :Faltas, :Ferias, :Abono, :Usuario, :Momento, :Origem,
          :Limite, :Empresa, :Contrato, :Inicio))
update PeriodoAquis
set SitPeriodo = (select Sit from V), DiasAfast = (select Afast from V), DiasServMilit = (select ServMilit from V),
  DiasLicMatern = (select LicMatern from V), DiasLicRem = (select LicRem from V), DiasFaltas = (select Faltas from V),
  DiasJaPagos = (select Ferias from V), DiasAbono = (select Abono from V), DataLimPgto = (select Limite from V)
where CodigoEmpresa = (select Empresa from V) and CodigoFuncContr = (select Contrato from V)
  and DataInicial = (select Inicio from V)
