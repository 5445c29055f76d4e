-- The lesson types agreed with a teacher at the hire, each with its weekly minutes and hourly rate.
select C.CodigoProfTipoAula, T.DescrProfTipoAula, C.QtdeHoraDiurna + C.QtdeHoraNoturna as QtdeHoras,
  (select ValorAula from FuncSalarioProf
   where CodigoEmpresa = C.CodigoEmpresa and CodigoFuncContr = C.CodigoFuncContr
     and CodigoProfTipoAula = C.CodigoProfTipoAula and DataInicial <= :pDataAdm
   order by DataInicial desc, SeqFuncSalario desc limit 1) as ValorAula
from FuncContratoProf C
left join ProfTipoAula T on T.CodigoEmpresa = C.CodigoEmpresa and T.CodigoProfTipoAula = C.CodigoProfTipoAula
where C.CodigoEmpresa = :pCodigoEmpresa and C.CodigoFuncContr = :pCodigoFunc
  and C.DataInicial = (select max(DataInicial) from FuncContratoProf
    where CodigoEmpresa = C.CodigoEmpresa and CodigoFuncContr = C.CodigoFuncContr
      and CodigoProfTipoAula = C.CodigoProfTipoAula and DataInicial <= :pDataAdm)
order by C.CodigoProfTipoAula
