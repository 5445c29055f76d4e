-- What a voucher still has open after a competence: the instalments of the later competences. No row when none is
-- left.
select sum(ValorParcela) as ValorAberto
from ValeParcela
where CodigoEmpresa = :CodigoEmpresa and CodigoFuncContr = :CodigoFuncContr and DataVale = :DataVale and Seq = :Seq
  and Compet > :Compet
group by CodigoEmpresa, CodigoFuncContr, DataVale, Seq
