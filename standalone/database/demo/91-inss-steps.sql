-- How the INSS of the latest month was reached: each bracket's part of the base, times its rate.

INSERT INTO MemoriaCalculo (CodigoEmpresa, CodigoFuncContr, CodigoPerCalculo, CodigoEvento, Seq, DescFormula,
                            CodigoConvocacao, Compet)
SELECT CodigoEmpresa, CodigoFuncContr, CodigoPerCalculo, CodigoEvento,
       row_number() OVER (PARTITION BY Payslip, CodigoEvento ORDER BY LimiteDe),
       replace(printf('Até %.2f: %.2f x %.2f%% = %.2f', LimiteAte, Part, Aliquota, Part * Aliquota / 100), '.', ','),
       iif(Kind = 'intermittent', Month, NULL), Compet
FROM (SELECT P.*, CodigoEvento, LimiteDe, LimiteAte, Aliquota, min(Base, LimiteAte) - max(LimiteDe - 0.01, 0) AS Part
      FROM DemoPayslip P
      CROSS JOIN DemoMonth M ON M.Month = P.Month
      CROSS JOIN DemoLine L ON L.Payslip = P.Payslip AND CodigoEvento IN (900, 904)
      CROSS JOIN FaixaINSS F ON F.CodigoTabINSS = P.CodigoTabINSS AND F.DataInicial = InssSince AND LimiteDe <= Base
      WHERE P.Month = (SELECT max(Month) FROM DemoMonth));
