-- The employer's share of the 13th salary of December, its own rate (INSSParteEmp of 99-thirteenth-taxes.sql), on the
-- line of its twelfths (5043), as a monthly payslip bears that of a 13th paid with it (94-employers-share.sql).
UPDATE CalculoEvento AS C SET ValorEvento = I.INSSParteEmp
FROM ImpostoCalculo I, PeriodoCalculo P
WHERE I.CodigoEmpresa = C.CodigoEmpresa AND I.CodigoPerCalculo = C.CodigoPerCalculo
  AND I.CodigoFuncContr = C.CodigoFuncContr AND P.CodigoEmpresa = C.CodigoEmpresa
  AND P.CodigoPerCalculo = C.CodigoPerCalculo AND P.CodigoTipoCalc = 21 AND C.CodigoEvento = 5043;
