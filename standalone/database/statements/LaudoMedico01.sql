-- The environmental report of a job in a unit in force on a day (the latest made before :pDataIni, the day after),
-- a row for each agent that it measured, by agent, with its author.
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
  and L.DataHoraLaudo = (select max(X.DataHoraLaudo) from LaudoAmbiental X where X.CodigoEmpresa = L.CodigoEmpresa
    and X.CodigoEstab = L.CodigoEstab and X.ClassifOrgan = L.ClassifOrgan and X.CodigoCargo = L.CodigoCargo
    and X.DataHoraLaudo < :pDataIni)
order by AG.CodigoAgenteRisco
