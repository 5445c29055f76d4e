-- A company's lesson rates for an education level, as in force at a teacher's hire.
-- key: CodigoEvento;GrauInstr
select T.CodigoEvento, H.GrauInstr, T.CodigoTipoAula, T.DescrTipoAula, H.ValorHora
from TipoAula T
join HoraAula H on H.CodigoEmpresa = T.CodigoEmpresa and H.CodigoTipoAula = T.CodigoTipoAula
where T.CodigoEmpresa = :pCodigoEmpresa and H.GrauInstr = :pGrauInstr
  and H.DataInicial = (select max(DataInicial) from HoraAula
    where CodigoEmpresa = H.CodigoEmpresa and CodigoTipoAula = H.CodigoTipoAula and GrauInstr = H.GrauInstr
      and DataInicial <= :pDataAdm)
order by T.CodigoEvento, T.CodigoTipoAula
