-- The employer's share, its own rate (INSSParteEmp), of the calculations whose tax rows follow the monthly payroll's:
-- the 13th salary of December (99-thirteenth-taxes.sql) and a collective agreement's supplement to a termination
-- (99-agreement-supplement-guide.sql). As on a monthly payslip (94-employers-share.sql), the share on the 13th salary
-- stands on the line of its twelfths (5043) and that on the rest of the pay on 5041, the tax row's amount split by the
-- bases.
CREATE TEMP TABLE DemoLaterEmployerShare AS
SELECT I.CodigoEmpresa, I.CodigoPerCalculo, I.CodigoFuncContr, Code,
       CASE Code WHEN 5043 THEN OnThirteenth ELSE round(Share - OnThirteenth, 2) END AS Value
FROM (SELECT I.CodigoEmpresa, I.CodigoPerCalculo, I.CodigoFuncContr, total(I.INSSParteEmp) AS Share,
             total(round(I.INSSParteEmp * coalesce(I.BaseINSS13Emp, 0)
                         / (coalesce(I.BaseINSSEmp, 0) + coalesce(I.BaseINSS13Emp, 0)), 2)) AS OnThirteenth
      FROM ImpostoCalculo I
      JOIN PeriodoCalculo P USING (CodigoEmpresa, CodigoPerCalculo)
      WHERE P.CodigoTipoCalc IN (7, 21) AND I.INSSParteEmp <> 0
        AND coalesce(I.BaseINSSEmp, 0) + coalesce(I.BaseINSS13Emp, 0) > 0
      GROUP BY 1, 2, 3) I
CROSS JOIN (SELECT 5041 AS Code UNION ALL SELECT 5043);

INSERT INTO CalculoEvento (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEvento, ValorEvento)
SELECT CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, Code, Value
FROM DemoLaterEmployerShare
WHERE Value <> 0
ON CONFLICT DO UPDATE SET ValorEvento = excluded.ValorEvento;

DROP TABLE DemoLaterEmployerShare;
