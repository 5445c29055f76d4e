-- What an accrual period has paid and counted so far: days of rest and days sold already paid, absences and leaves.
select coalesce(DiasJaPagos, 0) as DiasJaPagos, coalesce(DiasAbono, 0) as DiasAbono,
  coalesce(DiasFaltas, 0) as DiasFaltas, coalesce(DiasAfast, 0) as DiasAfast, coalesce(DiasLicRem, 0) as DiasLicRem,
  coalesce(DiasLicMatern, 0) as DiasLicMatern, coalesce(DiasServMilit, 0) as DiasServMilit, SitPeriodo, DataFinal,
  DataLimPgto
from PeriodoAquis
where CodigoEmpresa = :pCodigoEmpresa and CodigoFuncContr = :pCodigoFuncContr and DataInicial = :pDataInicial
