-- The net of a simulated termination, on its dates: its event 5020; no row when it has none.
select RE.ValorEvento
from RescisaoEventoSimul RE
where RE.CodigoEmpresa = :pCodigoEmpresa and RE.CodigoFuncContr = :pCodigoFuncContr
  and RE.Complementar = :pComplementar and RE.CodigoEvento = 5020
  and (RE.DataResc is null or RE.DataResc = :pDataResc)
  and (RE.DataPgtoResc is null or RE.DataPgtoResc = :pDataPgtoResc)
