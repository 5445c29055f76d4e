-- What employees and self-employed workers pay by booklet. INSS counts a month only on at least the minimum wage, so a
-- month's pay that fell short of it is made up through the booklet.

-- What the insured pay themselves is due on the 15th of the month after the competence; a day without banking puts it
-- off to the next working day.
CREATE TEMP TABLE DemoBookletDueDay (Nominal DATE PRIMARY KEY, Due DATE);
INSERT INTO DemoBookletDueDay
SELECT Nominal, (SELECT min(C.Data) FROM Calendario C
                 WHERE C.Data BETWEEN Nominal AND date(Nominal, '+10 days') AND strftime('%w', C.Data) NOT IN ('0', '6')
                   AND C.Data NOT IN (SELECT Data FROM Feriado))
FROM (SELECT date(Compet, '+1 month', '+14 days') AS Nominal FROM DemoMonth);

-- An employee complements at the first rate of the month's table, less what the payroll withheld.
INSERT INTO CarneContribFunc (CodigoEmpresa, CodigoFuncContr, Compet, ValorRemuneracao, ValorSalContrib, PercContrib,
                              ValorContrib, ValorDeducao, ValorDebito, CodigoImpostoGPS, DataVencimento)
SELECT CodigoEmpresa, CodigoFuncContr, Compet, Pay, MinimumWage, Rate, round(MinimumWage * Rate / 100, 2), Withheld,
       round(MinimumWage * Rate / 100, 2) - Withheld, 1872,
       (SELECT Due FROM DemoBookletDueDay WHERE Nominal = date(Compet, '+1 month', '+14 days'))
FROM (SELECT I.CodigoEmpresa, I.CodigoFuncContr, M.Compet, M.MinimumWage, sum(I.BaseINSSFunc) AS Pay,
             sum(I.ValorINSS) AS Withheld,
             (SELECT F.Aliquota FROM FaixaINSS F JOIN TipoContrato T ON T.CodigoTabINSS = F.CodigoTabINSS
              WHERE T.CodigoTipoContr = 1 AND F.DataInicial = M.InssSince AND F.LimiteDe = 0) AS Rate
      FROM ImpostoCalculo I
      JOIN PeriodoCalculo P ON P.CodigoEmpresa = I.CodigoEmpresa AND P.CodigoPerCalculo = I.CodigoPerCalculo
      JOIN DemoMonth M ON M.Compet = P.Compet
      WHERE P.CodigoTipoCalc = 1
      GROUP BY I.CodigoEmpresa, I.CodigoFuncContr, M.Compet)
WHERE Pay > 0 AND Pay < MinimumWage;

-- A self-employed worker pays 20% of what the companies paid him, or of the minimum wage, less what they withheld and
-- the deduction for their part; a month that they covered whole is not in the booklet.
INSERT INTO CarneContribTerc (CodigoTerc, Compet, ValorRemuneracao, ValorSalContrib, PercContrib, ValorContrib,
                              ValorDeducao, ValorDebito, CodigoImpostoGPS, DataVencimento)
SELECT CodigoTerc, Compet, Gross, Salary, 20, round(Salary * 0.2, 2), Deducted, round(Salary * 0.2, 2) - Deducted, 1007,
       (SELECT Due FROM DemoBookletDueDay WHERE Nominal = date(Compet, '+1 month', '+14 days'))
FROM (SELECT P.CodigoTerc, P.Compet, total(P.ValorBruto) AS Gross, max(total(P.BaseGPS), M.MinimumWage) AS Salary,
             total(P.ContribTerc) + total(P.DeducaoINSS) AS Deducted
      FROM VTerceiroPgto P
      JOIN DemoMonth M ON M.Compet = P.Compet
      GROUP BY P.CodigoTerc, P.Compet)
WHERE round(Salary * 0.2, 2) - Deducted > 0.005;

DROP TABLE DemoBookletDueDay;
