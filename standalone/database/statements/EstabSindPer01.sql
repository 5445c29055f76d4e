-- Each establishment with the employer unions that it belongs to on the date, one row for each, or one row of union 0
-- when it has none; with its capital stock, the capital of each link (null is the whole) and its days of activity
-- (31/12/2100 while it lasts). The slot takes conditions on E (company), EE (establishment) and S (union).
select E.CodigoEmpresa, EE.CodigoEstab, EE.NomeEstab, coalesce(S.CodigoSind, 0) as CodigoSind, S.NomeSind,
  E.NomeEmpresa, EE.ApelidoEstab, EE.InscrFederal, cast(coalesce(EE.CapitalSocial, 0) as real) as CapitalSocial,
  cast(coalesce(ES.CapitalSocialSind, EE.CapitalSocial, 0) as real) as CapitalSocialSind,
  cast(coalesce(EE.DataInicioAtiv, '1900-01-01') as date) as DataInicioAtiv,
  cast(coalesce(EE.DataEncerAtiv, '2100-12-31') as date) as DataEncerAtiv
from Estab EE
join Empresa E on E.CodigoEmpresa = EE.CodigoEmpresa
left join EstabSind ES on ES.CodigoEmpresa = EE.CodigoEmpresa and ES.CodigoEstab = EE.CodigoEstab
  and ES.DataInicial <= :pDataEmissao and (ES.DataFinal is null or ES.DataFinal >= :pDataEmissao)
left join Sindicato S on S.CodigoSind = ES.CodigoSind
where 1 = 1 %s
order by E.CodigoEmpresa, EE.CodigoEstab, coalesce(S.CodigoSind, 0)
