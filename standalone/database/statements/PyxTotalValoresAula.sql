-- Each teacher's rate in each class type at the end of a period, and how many such rates the teacher has. Of a
-- teacher who is paid for some class types, only those. Slot: the periods.
select R.CodigoFuncContr, R.CodigoProfTipoAula, R.ValorAula,
  count(*) over (partition by R.CodigoFuncContr) as QtdeTiposAula
from FuncSalarioProf R
where R.CodigoEmpresa = :pCodigoEmpresa
  and (R.DataInicial, R.SeqFuncSalario) = (
    select DataInicial, SeqFuncSalario from FuncSalarioProf
    where CodigoEmpresa = R.CodigoEmpresa and CodigoFuncContr = R.CodigoFuncContr
      and CodigoProfTipoAula = R.CodigoProfTipoAula and DataInicial <= :pDataFinal
    order by DataInicial desc, SeqFuncSalario desc limit 1)
  and (
    select coalesce(max(CodigoProfTipoAula = R.CodigoProfTipoAula), 1) from CalculoProf
    where CodigoEmpresa = R.CodigoEmpresa and CodigoFuncContr = R.CodigoFuncContr and CodigoPerCalculo in (%0:s))
order by R.CodigoFuncContr, R.CodigoProfTipoAula
