-- Each month the contractor bills its service takers twice their payroll, of which they withhold 11%.

CREATE TEMP TABLE DemoInvoice AS
SELECT CodigoEmpresa, CodigoEstab, DataLctoCtr AS Compet, DataFinal, CodigoOutEmp, 2 * ValorSalContribFunc AS Amount,
       row_number() OVER (PARTITION BY CodigoEmpresa, CodigoEstab, DataLctoCtr ORDER BY CodigoOutEmp) AS Seq,
       1000 + row_number() OVER (ORDER BY DataLctoCtr, CodigoEstab, CodigoOutEmp) AS Number
FROM DebitoGPS
WHERE CodigoOutEmp IS NOT NULL AND TipoGPS = 1;

-- The cleaning of the tower is the unit Limpeza's contract, that of the hospital Portaria's. A month's invoice is
-- issued on its last day that is not a Sunday or a holiday of the establishment.
INSERT INTO Recebimento (CodigoEmpresa, CodigoEstab, Compet, Seq, ClassifOrgan, CodigoOutEmp, DataRcto, NotaFiscal)
SELECT CodigoEmpresa, CodigoEstab, Compet, Seq, iif(CodigoOutEmp = 101, '2.01.01', '2.01.02'), CodigoOutEmp,
       (SELECT max(C.Data) FROM Calendario C
        WHERE C.Data BETWEEN date(DataFinal, '-6 days') AND DataFinal AND strftime('%w', C.Data) <> '0'
          AND C.Data NOT IN (SELECT H.Data FROM DemoHoliday H
                             WHERE H.CodigoEmpresa = DemoInvoice.CodigoEmpresa
                               AND H.CodigoEstab = DemoInvoice.CodigoEstab)),
       Number
FROM DemoInvoice;

INSERT INTO RecebimentoServico (CodigoEmpresa, CodigoEstab, Compet, Seq, ValorRcto, RetencGPS)
SELECT CodigoEmpresa, CodigoEstab, Compet, Seq, Amount, round(Amount * 0.11, 2) FROM DemoInvoice;
