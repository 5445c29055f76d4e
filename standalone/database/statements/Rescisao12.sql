-- The cause of a contract's termination that falls in a payroll's days: a termination by its own date, a termination
-- of another type by the day it is paid. Supplements are not terminations of their own. No row when none falls there.
select R.CodigoEmpresa, R.CodigoFuncContr, R.CodigoCausa, R.DataResc, R.DataPgtoResc
from Rescisao R
where R.CodigoEmpresa = :pCodigoEmpresa and R.CodigoFuncContr = :pCodigoFuncContr and R.Complementar = 1
  and ((R.TipoRescisao = 1 and R.DataResc between :pDataIni and :pDataFim)
    or (R.TipoRescisao <> 1 and R.DataPgtoResc between :pDataIni and :pDataFim))
