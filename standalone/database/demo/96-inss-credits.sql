-- INSS credits of the companies: the factory's paid twice on a 13th salary of 2025, compensated in August and
-- September, and a small one already used; the cleaning contractor's, from a court ruling, not yet compensated.
INSERT INTO INSSComp (CodigoEmpresa, CodigoINSSComp, CodigoEstab, DescrINSSComp, DataOrigem, ValorOrig, CompensRealiz)
VALUES
  (1, 1, 1, 'GPS do 13º salário de 2025 paga em duplicidade', '2025-12-19', 3000, 0),
  (1, 2, 1, 'Recolhimento a maior de 02/2026', '2026-03-20', 500, 1),
  (3, 1, 1, 'Decisão judicial: INSS sobre aviso prévio indenizado', '2026-05-04', 1500, 2);

INSERT INTO INSSCompDet (CodigoEmpresa, CodigoINSSComp, CodigoEstab, CompetComp, TipoGPS, ValorComp, SaldoCorrig,
                         SaldoCompCorrig) VALUES
  (1, 1, 1, '2026-08-01', 1, 1200, 3030, 1200),
  (1, 1, 1, '2026-09-01', 1, 1000, 1850, 1000),
  (1, 2, 1, '2026-03-01', 1, 500, 500, 500);

-- Each use compensates the company's own guide of that establishment, month and type, which then collects less.
WITH Used AS (
  SELECT CodigoEmpresa, CodigoEstab, CompetComp, TipoGPS, round(total(ValorComp), 2) AS Amount
  FROM INSSCompDet
  GROUP BY 1, 2, 3, 4)
UPDATE DebitoGPS AS D
SET ValorCompensacao = round(D.ValorCompensacao + U.Amount, 2), ValorDebito = round(D.ValorDebito - U.Amount, 2)
FROM Used U
WHERE D.CodigoEmpresa = U.CodigoEmpresa AND D.CodigoEstab = U.CodigoEstab AND D.DataLctoCtr = U.CompetComp
  AND D.TipoGPS = U.TipoGPS AND D.CodigoOutEmp IS NULL AND D.CodigoFuncContr IS NULL AND D.CodigoTerc IS NULL;
