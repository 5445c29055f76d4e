-- The payments of an establishment's month for casual labour engaged through the union.
select P.CodigoOutEmp, O.NomeOutEmp, P.Seq, P.NumeroDcto, S.BaseCP13, S.BaseFGTS, S.ValorCP, S.BaseSAT15Anos,
  S.ValorSAT15Anos, S.BaseSAT20Anos, S.ValorSAT20Anos, S.BaseSAT25Anos, S.ValorSAT25Anos
from OutraEmpPgto P
join OutraEmpPgtoServico S using (CodigoEmpresa, CodigoOutEmp, Compet, Seq)
join OutraEmpresa O on O.CodigoOutEmp = P.CodigoOutEmp
where P.CodigoEmpresa = :pCodigoEmpresa and P.CodigoEstab = :pCodigoEstab and P.Compet = :pCompet and P.GPSOrigem = 6
order by P.CodigoOutEmp, P.Seq
