-- The instalments of one voucher, in the order of their competences.
select Compet, ValorParcela
from ValeParcela
where CodigoEmpresa = :pCodigoEmpresa and CodigoFuncContr = :pCodigoFuncContr and DataVale = :pDataVale
  and Seq = :pSeq
order by Compet
