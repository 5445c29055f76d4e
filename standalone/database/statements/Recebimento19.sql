-- What the takers withheld from the invoices of an establishment's unit of a month that are offset in its own guide
-- of a type.
select cast(total(V.RetencGPS) as numeric(16, 2)) as RetencGPS
from VGuiaNota V
join Recebimento R on R.CodigoEmpresa = V.CodigoEmpresa and R.CodigoEstab = V.CodigoEstab and R.Compet = V.Compet
  and R.Seq = V.Seq
where V.CodigoEmpresa = :pCodigoEmpresa and V.CodigoEstab = :pCodigoEstab and V.Compet = :pCompet
  and R.CompensarGPS = :pTipoGPS and V.TomadorDaGuia is null and V.ClassifOrgan = :pClassifOrgan
