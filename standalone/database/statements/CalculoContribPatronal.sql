-- The employer unions' yearly contribution of each establishment, by the links in force on the date. For each
-- establishment and union an activity line (Tipo 0) gives the establishment's economic activity, capital stock and
-- the union's table; then a contribution line (Tipo 1) gives the band of that table's version in force on the date in
-- which the capital of the link falls, and the contribution: Aliquota per cent of that capital plus ParcelaAdic. A
-- union without a table, or a capital outside its bands, has the activity line alone. The slot takes conditions on
-- E (company), EE (establishment) and S (union).
with Link as (
  select E.CodigoEmpresa, E.NomeEmpresa, EE.CodigoEstab, EE.NomeEstab, EE.ApelidoEstab, EE.CodigoAtivFederal,
    EE.CapitalSocial as CapitalEstab, S.CodigoSind, S.NomeSind, S.CodigoTabelaPatronal,
    coalesce(ES.CapitalSocialSind, EE.CapitalSocial, 0) as CapitalSind,
    (select max(V.DataInicial) from FaixaPatronal V
     where V.CodigoTabelaPatronal = S.CodigoTabelaPatronal and V.DataInicial <= :pDataEmissao) as Versao
  from EstabSind ES
  join Estab EE on EE.CodigoEmpresa = ES.CodigoEmpresa and EE.CodigoEstab = ES.CodigoEstab
  join Empresa E on E.CodigoEmpresa = ES.CodigoEmpresa
  join Sindicato S on S.CodigoSind = ES.CodigoSind
  where ES.DataInicial <= :pDataEmissao and (ES.DataFinal is null or ES.DataFinal >= :pDataEmissao) %s
)
select 0 as Tipo, L.CodigoEmpresa, L.CodigoEstab, L.NomeEstab, L.CodigoSind, L.NomeSind, L.NomeEmpresa,
  L.ApelidoEstab, cast(L.CapitalEstab as real) as CapitalSocial, L.CodigoTabelaPatronal, L.CodigoAtivFederal,
  A.DescrAtivFederal, T.DescrTabelaPatronal, cast(0 as real) as Aliquota, cast(0 as real) as ParcelaAdic,
  cast(0 as real) as ValorDebito
from Link L
left join AtivFederal A on A.CodigoAtivFederal = L.CodigoAtivFederal
left join TabelaPatronal T on T.CodigoTabelaPatronal = L.CodigoTabelaPatronal
union all
select 1, L.CodigoEmpresa, L.CodigoEstab, L.NomeEstab, L.CodigoSind, L.NomeSind, L.NomeEmpresa, L.ApelidoEstab,
  L.CapitalSind, L.CodigoTabelaPatronal, L.CodigoAtivFederal, A.DescrAtivFederal, T.DescrTabelaPatronal,
  F.Aliquota, F.ParcelaAdic, round(L.CapitalSind * F.Aliquota / 100 + F.ParcelaAdic, 2)
from Link L
join FaixaPatronal F on F.CodigoTabelaPatronal = L.CodigoTabelaPatronal and F.DataInicial = L.Versao
  and L.CapitalSind >= F.LimiteDe and L.CapitalSind <= F.LimiteAte
left join AtivFederal A on A.CodigoAtivFederal = L.CodigoAtivFederal
left join TabelaPatronal T on T.CodigoTabelaPatronal = L.CodigoTabelaPatronal
order by 2, 3, 5, 1
