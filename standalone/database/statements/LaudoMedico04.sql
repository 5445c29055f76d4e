-- The environmental reports of a job in a unit made after the day :pDataIni up to the day :pDataFin, in the order
-- they were made, a row for each agent, with their authors.
select AG.CodigoAgenteRisco, R.TipoRisco, R.DescrAgenteRisco, AG.IntensConcent, AG.TecnicaUtil, AG.EpiEficaz,
  AG.EpcEficaz, AG.CertAprovEPI, L.Responsavel, L.CodigoFuncContrResp as CodigoFuncContr, L.CodigoTerc,
  L.DataHoraLaudo, cast(AG.EPIInviabTec as text) as EPIInviabTec,
  cast(AG.UsoIninterruptoEPI as text) as UsoIninterruptoEPI, cast(AG.PrazoValidade as text) as PrazoValidade,
  cast(AG.PeriodicidadeTroca as text) as PeriodicidadeTroca, cast(AG.Higienizacao as text) as Higienizacao
from LaudoAmbiental L
join LaudoAmbientalAgente AG on AG.CodigoEmpresa = L.CodigoEmpresa and AG.CodigoLaudoAmb = L.CodigoLaudoAmb
join AgenteRisco R on R.CodigoAgenteRisco = AG.CodigoAgenteRisco
where L.CodigoEmpresa = :pCodigoEmpresa and L.CodigoEstab = :pCodigoEstab and L.ClassifOrgan = :pClassifOrgan
  and L.CodigoCargo = :pCodigoCargo
  and L.DataHoraLaudo >= date(:pDataIni, '+1 day') and date(L.DataHoraLaudo) <= :pDataFin
order by L.DataHoraLaudo, AG.CodigoAgenteRisco
