-- A contract's termination, without its supplements: the cause, its code for CAGED (31 dismissal, 32 dismissal with
-- just cause, 40 resignation, 43 end of a fixed term, 90 agreement) and the notice.
select R.CodigoCausa, C.DescrCausa,
  case C.TipoCausa when 1 then '31' when 2 then '40' when 3 then '32' when 4 then '43' when 5 then '31' when 6 then '40'
    when 7 then '90' end as TipoAfastCaged,
  R.AvisoPrevio, R.DataAvPrevio, R.DiasAvisoTrab, R.DiasAvReavido as DiasAvReav, R.DiasAvInden,
  cast(R.InicioContagem as text) as InicioContagem, R.DataResc
from Rescisao R
left join CausaRescisao C on C.CodigoCausa = R.CodigoCausa
where R.CodigoEmpresa = :pCodigoEmpresa and R.CodigoFuncContr = :pCodigoFuncContr and R.Complementar = 1
