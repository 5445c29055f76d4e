-- The bands of the table of each establishment's employer unions, in the version in force on the date, with the
-- capital stock of the link and of the establishment, and the establishment's days of activity (31/12/2100 while it
-- lasts). The slot takes conditions on E (company), EE (establishment) and S (union).
select E.CodigoEmpresa, EE.CodigoEstab, EE.NomeEstab, S.CodigoSind, S.NomeSind, E.NomeEmpresa, EE.ApelidoEstab,
  cast(coalesce(ES.CapitalSocialSind, EE.CapitalSocial, 0) as real) as CapitalSocialSind,
  cast(coalesce(EE.CapitalSocial, 0) as real) as CapitalEstab, S.CodigoTabelaPatronal,
  F.DataInicial, T.DescrTabelaPatronal, F.LimiteDe, F.LimiteAte, F.Aliquota, F.ParcelaAdic,
  cast(coalesce(EE.DataInicioAtiv, '1900-01-01') as date) as DataInicioAtiv,
  cast(coalesce(EE.DataEncerAtiv, '2100-12-31') as date) as DataEncerAtiv
from EstabSind ES
join Estab EE on EE.CodigoEmpresa = ES.CodigoEmpresa and EE.CodigoEstab = ES.CodigoEstab
join Empresa E on E.CodigoEmpresa = ES.CodigoEmpresa
join Sindicato S on S.CodigoSind = ES.CodigoSind
join TabelaPatronal T on T.CodigoTabelaPatronal = S.CodigoTabelaPatronal
join FaixaPatronal F on F.CodigoTabelaPatronal = S.CodigoTabelaPatronal
  and F.DataInicial = (select max(V.DataInicial) from FaixaPatronal V
                       where V.CodigoTabelaPatronal = S.CodigoTabelaPatronal and V.DataInicial <= :pDataEmissao)
where ES.DataInicial <= :pDataEmissao and (ES.DataFinal is null or ES.DataFinal >= :pDataEmissao) %s
order by E.CodigoEmpresa, EE.CodigoEstab, S.CodigoSind, F.LimiteDe
