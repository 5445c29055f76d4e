-- Each establishment with the employer unions that it belongs to on the date, one row for each, or one row of union 0
-- when it has none: the union's address and registration, the company's size class on the date, the establishment's
-- address, activity, capital stock (CapitalEstab), that of the link (CapitalSocial; null is the whole) and days of
-- activity (31/12/2100 while it lasts). The slot takes conditions on E (company and establishment) and S (union).
select E.CodigoEmpresa, E.CodigoEstab, E.NomeEstab, coalesce(S.CodigoSind, 0) as CodigoSind, S.NomeSind,
  EM.NomeEmpresa, E.InscrFederal, TL.DescrTipoLograd, E.EnderecoEstab, E.NumEnderEstab, E.BairroEnderEstab,
  TS.DescrTipoLograd as LogradSind, S.EnderSind, S.ComplEnder, S.BairroSind, S.SiglaEstado, S.CepSind as CEPSind,
  S.CodigoEntid, S.InscrFederalSind, M.NomeMunic,
  coalesce((select O.PorteEmp from CfgEmpresaPyxOpcao O
            where O.CodigoEmpresa = E.CodigoEmpresa and O.DataOpcao <= :pDataInicial
            order by O.DataOpcao desc limit 1), 0) as PorteEmp,
  cast(coalesce(ES.CapitalSocialSind, E.CapitalSocial, 0) as real) as CapitalSocial, E.CodigoAtivFederal,
  A.DescrAtivFederal, cast(coalesce(E.CapitalSocial, 0) as real) as CapitalEstab, E.EMail,
  cast(coalesce(E.DataInicioAtiv, '1900-01-01') as date) as DataInicioAtiv,
  cast(coalesce(E.DataEncerAtiv, '2100-12-31') as date) as DataEncerAtiv
from Estab E
join Empresa EM on EM.CodigoEmpresa = E.CodigoEmpresa
left join EstabSind ES on ES.CodigoEmpresa = E.CodigoEmpresa and ES.CodigoEstab = E.CodigoEstab
  and ES.DataInicial <= :pDataInicial and (ES.DataFinal is null or ES.DataFinal >= :pDataInicial)
left join Sindicato S on S.CodigoSind = ES.CodigoSind
left join TipoLogradouro TL on TL.CodigoTipoLograd = E.CodigoTipoLograd
left join TipoLogradouro TS on TS.CodigoTipoLograd = S.CodigoTipoLograd
left join Municipio M on M.SiglaEstado = S.SiglaEstado and M.CodigoMunic = S.CodigoMunic
left join AtivFederal A on A.CodigoAtivFederal = E.CodigoAtivFederal
where 1 = 1 %s
order by E.CodigoEmpresa, E.CodigoEstab, coalesce(S.CodigoSind, 0)
