-- The 13th salary of 2026: its advance paid with November, and the rest in December, each a period of its own. The
-- host calculates them right after this file, from the year's monthly payrolls.

INSERT INTO TipoCalculo (CodigoTipoCalc, DescrTipoCalc)
SELECT 20, 'Adiantamento do 13º Salário' WHERE NOT EXISTS (SELECT 1 FROM TipoCalculo WHERE CodigoTipoCalc = 20)
UNION ALL
SELECT 21, '13º Salário' WHERE NOT EXISTS (SELECT 1 FROM TipoCalculo WHERE CodigoTipoCalc = 21);

WITH Thirteenth(Kind, Number, Compet, LastDay, PayDay) AS (VALUES
  (20, 14, '2026-11-01', '2026-11-30', '2026-11-30'),
  (21, 15, '2026-12-01', '2026-12-31', '2026-12-18'))
INSERT INTO PeriodoCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoTipoCalc, Compet, DataInicialFolha, DataFinalFolha,
                            DataPgto)
SELECT CodigoEmpresa, (CodigoEmpresa - 1) * 100 + Number, Kind, Compet, Compet, LastDay, PayDay
FROM Empresa, Thirteenth;
