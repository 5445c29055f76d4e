-- The minimum wage of each year whose INSS bands the tables hold, in both tables; the contract types that the RAIS
-- leaves out: interns, the self-employed and directors for whom the company deposits no FGTS.
WITH Wage(DataInicial, SalarioMinimo) AS (VALUES ('2025-01-01', 1518.00), ('2026-01-01', 1621.00))
INSERT INTO TabelaINSSPer (CodigoTabINSS, DataInicial, SalarioMinimo)
SELECT CodigoTabINSS, DataInicial, SalarioMinimo FROM TabelaINSS, Wage;
UPDATE TipoContrato SET ConstaRais = 0 WHERE TipoContr IN ('04', '05', '11');
