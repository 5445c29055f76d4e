-- A month's payments to self-employed workers. Slot: the selection.
with Pagamento as (
  -- The other INSS of an ordinary payment, or of one to a MEI, is not withheld.
  select P.*, P.GPSOrigem not in (1, 5) as RetemINSS,
    P.IRRetido + P.ContribTerc + P.ValorISS + P.PensaoJud + P.OutrosDesc
      + iif(P.GPSOrigem in (1, 5), 0, P.ValorINSS) as Descontos,
    coalesce((
      select PorteEmp in (2, 6) from CfgEmpresaPyxOpcao
      where CodigoEmpresa = :pCodigoEmpresa and DataOpcao <= :pDataFinal order by DataOpcao desc), 0) as Isenta
  from VTerceiroPgto P
  where P.CodigoEmpresa = :pCodigoEmpresa and P.Compet = :pCompet %0:s)
select P.CodigoTerc as Codigo, T.NomeTerc, T.CPFTerc, C.DescrCargo, P.CodigoEstab, P.ClassifOrgan,
  P.CodigoOutEmp as CodigoTomador, P.CodigoLocalCtb, P.Seq, P.DataPgto, P.PercGPS, P.CodigoImpostoGPS,
  case P.GPSOrigem when 1 then 'Nenhuma' when 2 then 'Prod. Rural' when 3 then 'Frete' when 4 then 'Aluguéis'
    when 5 then 'MEI' when 9 then 'Passageiros' else cast(P.GPSOrigem as varchar(2)) end as Origem,
  P.ValorBruto, P.Descontos, P.ValorBruto - P.Descontos as Liquido, P.BaseGPS, P.IRRetido, P.ContribTerc, P.ValorINSS,
  P.ValorSestSenat, iif(P.RetemINSS, P.ValorINSS - P.ValorSestSenat, 0) as OutroINSSRetido, P.AcresSAT,
  P.INSSEmpresaRetido,
  -- Rural produce and rent bear no employer's part, nor does any payment of an exempt company. Unrounded: the reader
  -- weighs it by the company's option first.
  iif(P.GPSOrigem in (1, 3, 5, 9) and not P.Isenta, P.BaseGPS * (
    select G.PercDirAuton + G.PercEntFinanc
    from CfgEstabPyx E join GPS G on G.CodigoEmpresa = E.CodigoEmpresa and G.CodigoTabGPS = E.CodigoTabGPS
    where E.CodigoEmpresa = P.CodigoEmpresa and E.CodigoEstab = P.CodigoEstab and G.DataInicial <= P.Compet
    order by G.DataInicial desc) / 100, 0) as INSSEmpresa
from Pagamento P
join Terceiro T on T.CodigoTerc = P.CodigoTerc
left join Cargo C on C.CodigoCargo = T.CodigoCargo
order by P.CodigoTerc, P.Seq
