-- The net of a recorded termination: its event 5020; no row when it has none.
select RE.ValorEvento
from RescisaoEvento RE
where RE.CodigoEmpresa = :pCodigoEmpresa and RE.CodigoFuncContr = :pCodigoFuncContr
  and RE.Complementar = :pComplementar and RE.CodigoEvento = 5020
