-- A month's payments to other companies. Slot: the selection.
select P.CodigoOutEmp as Codigo, O.NomeOutEmp, O.InscrFederal, P.CodigoEstab, P.ClassifOrgan,
  P.CodigoOutEmpGPS as CodigoTomador, P.CodigoLocalCtb, P.Seq, P.NumeroDcto,
  case P.GPSOrigem when 1 then 'Nenhuma' when 2 then 'Coop. Trabalho' when 3 then 'Tomador Serviço'
    when 4 then 'Produtor Rural' when 5 then 'Entidade Desportiva' when 6 then 'Contratante Avulso' end as Origem,
  total(coalesce(S.ValorServico, S.BaseGPS)) as ValorBruto, total(S.BaseGPS) as BaseGPS, total(S.GPSValor) as GPSValor,
  -- On a cooperative's bill the contribution, and the surcharge for its members' early retirement, are the payer's own;
  -- on any other bill both are withheld, and paid with the withholding.
  total(S.GPSValor * (P.GPSOrigem = 2)) as INSSEmpresa,
  total((S.ValorSAT15Anos + S.ValorSAT20Anos + S.ValorSAT25Anos) * (P.GPSOrigem = 2)) as AcresSAT
from OutraEmpPgto P
join OutraEmpresa O on O.CodigoOutEmp = P.CodigoOutEmp
join OutraEmpPgtoServico S
  on S.CodigoEmpresa = P.CodigoEmpresa and S.CodigoOutEmp = P.CodigoOutEmp and S.Compet = P.Compet and S.Seq = P.Seq
where P.CodigoEmpresa = :pCodigoEmpresa and P.Compet = :pCompet %0:s
group by P.CodigoOutEmp, P.Seq
order by P.CodigoOutEmp, P.Seq
