-- The salary plan: each job's band is its average monthly salary, in steps of 50, revised with the May agreement.
-- Directors, teachers and intermittent workers are left out of the average.

WITH Revision(DataInicial, Factor) AS (VALUES ('2025-05-01', 0.95), ('2026-05-01', 1))
INSERT INTO FaixaSalCargo (CodigoEmpresa, CodigoCargo, DataInicial, ValorFaixa)
SELECT CodigoEmpresa, CodigoCargo, DataInicial, round(Average * Factor / 50) * 50
FROM (SELECT E.CodigoEmpresa, E.CodigoCargo, avg(P.Salary) AS Average
      FROM DemoPayslip P
      JOIN DemoEmployee E USING (N)
      WHERE P.Month = 13 AND E.Kind NOT IN ('director', 'director-fgts', 'teacher', 'intermittent')
      GROUP BY E.CodigoEmpresa, E.CodigoCargo),
     Revision;
