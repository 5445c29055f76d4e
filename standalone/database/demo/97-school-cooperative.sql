-- The school has its grounds kept by the work cooperative in March, June, September and December: bills on which, as
-- on the factory's (70-third-party-payments.sql), the payer owes no contribution of its own.
INSERT OR IGNORE INTO OutraEmpEmp (CodigoEmpresa, CodigoOutEmp, TipoOutEmp, PossuiGPS) VALUES (2, 301, 3, 0);

INSERT INTO OutraEmpPgto (CodigoEmpresa, CodigoOutEmp, Compet, Seq, ClassifOrgan, CodigoLocalCtb, NumeroDcto, GPSOrigem)
SELECT 2, 301, Compet, 1, '1.01', 1, 'NF ' || (2000 + Month * 10 + 1), 2
FROM DemoMonth
WHERE Month IN (2, 5, 8, 11);

INSERT INTO OutraEmpPgtoServico (CodigoEmpresa, CodigoOutEmp, Compet, Seq, BaseGPS, GPSValor)
SELECT 2, 301, Compet, 1, 1800 + Month * 25, 0
FROM DemoMonth
WHERE Month IN (2, 5, 8, 11);
