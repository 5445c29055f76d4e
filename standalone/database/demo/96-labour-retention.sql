-- The factory's second plant assembles equipment at the hospital in October and November; the hospital withholds
-- 11% of the invoice, which the plant's own guide does not offset, so that it is to be refunded.
INSERT INTO Recebimento (CodigoEmpresa, CodigoEstab, Compet, Seq, ClassifOrgan, CodigoOutEmp, DataRcto, NotaFiscal,
                         GPSOrigem, CompensarGPS)
SELECT 1, 2, Compet, 1, '2.01.02', 102, LastDay, 'MT-' || strftime('%Y%m', Compet), 3, 1
FROM DemoMonth
WHERE Compet IN ('2026-10-01', '2026-11-01');

INSERT INTO RecebimentoServico (CodigoEmpresa, CodigoEstab, Compet, Seq, ValorRcto, RetencGPS)
SELECT 1, 2, Compet, 1, Amount, round(Amount * 0.11, 2)
FROM (SELECT Compet, iif(Compet = '2026-10-01', 18000, 19000) AS Amount FROM DemoMonth)
WHERE Compet IN ('2026-10-01', '2026-11-01');
