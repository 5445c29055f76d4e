-- Each contract's latest termination within a period. A supplement belongs to the period in which it is paid.
select R.CodigoFuncContr, max(R.Complementar) as Complementar, R.DataResc, R.CodigoCausa, C.DescrCausa, R.DataAvPrevio,
  case R.AvisoPrevio when 1 then 'Trabalhado' when 2 then 'Indenizado' when 3 then 'Dispensado'
    when 4 then 'Parcialmente Trabalhado' end as TipoAviso,
  R.DiasSaldoSalario, R.DiasAvInden, R.DiasAvReavido
from Rescisao R
left join CausaRescisao C on C.CodigoCausa = R.CodigoCausa
where R.CodigoEmpresa = :pCodigoEmpresa
  and iif(R.Complementar > 1, R.DataPgtoResc, R.DataResc) between :pDataInicial and :pDataFinal
group by R.CodigoFuncContr
order by R.CodigoFuncContr
