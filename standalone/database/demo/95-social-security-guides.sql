-- What a service taker withheld from the contractor's invoices of a month offsets the contractor's guide of that
-- taker, up to what the guide owes; the guide collects the rest.
WITH Withheld AS (
  SELECT CodigoEmpresa, CodigoEstab, Compet, TomadorDaGuia, round(total(RetencGPS), 2) AS Amount
  FROM VGuiaNota
  WHERE TomadorDaGuia IS NOT NULL
  GROUP BY 1, 2, 3, 4)
UPDATE DebitoGPS AS D
SET ValorCompensacaoMObra = min(W.Amount, D.ValorDebito), ValorDebito = round(D.ValorDebito - min(W.Amount, D.ValorDebito), 2)
FROM Withheld W
WHERE D.CodigoEmpresa = W.CodigoEmpresa AND D.CodigoEstab = W.CodigoEstab AND D.DataLctoCtr = W.Compet
  AND D.CodigoOutEmp = W.TomadorDaGuia AND D.TipoGPS = 1;
