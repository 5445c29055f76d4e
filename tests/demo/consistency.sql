-- Checks that the figures of a demo database agree. Each query returns the offending rows, named in its first column;
-- a sound database gives none. They read only the stored tables, never the generator's own.

SELECT 'a total is missing or is not the sum of its lines', CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr
FROM FuncPerCalculo
LEFT JOIN CalculoEvento USING (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr)
LEFT JOIN Evento USING (CodigoEvento)
GROUP BY 2, 3, 4
HAVING total(CodigoEvento BETWEEN 5020 AND 5023) <> 4
    OR abs(total(ValorEvento * ((TipoEvento = 1) - (CodigoEvento = 5021)))) > 0.001
    OR abs(total(ValorEvento * ((TipoEvento = 2) - (CodigoEvento = 5022)))) > 0.001
    OR abs(total(ValorEvento * ((TipoEvento = 3) - (CodigoEvento = 5023)))) > 0.001
    OR abs(total(ValorEvento * ((TipoEvento IN (1, 2)) - (TipoEvento = 3) - (CodigoEvento = 5020)))) > 0.001;

SELECT 'an amount is negative, null, not in cents or of an unknown event', *
FROM CalculoEvento
WHERE ValorEvento IS NULL OR ValorEvento < 0 OR abs(ValorEvento - round(ValorEvento, 2)) > 0.00001
   OR CodigoEvento NOT IN (SELECT CodigoEvento FROM Evento);

SELECT 'a vacation receipt''s amount is negative, null or not in cents', *
FROM FeriasEvento
WHERE ValorEvento IS NULL OR ValorEvento < 0 OR abs(ValorEvento - round(ValorEvento, 2)) > 0.00001;

-- The month's contribution is split between its own line and the vacation's. Each bracket takes its rate of the slice
-- of the pay within it.
WITH Slice AS (
  SELECT *, coalesce(lag(LimiteAte) OVER (PARTITION BY CodigoTabINSS, DataInicial ORDER BY LimiteDe), 0) AS Floor
  FROM FaixaINSS),
Slip AS (
  SELECT CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, round(total(ValorEvento * IncideINSS), 2) AS Pay,
         total(ValorEvento * (CodigoEstrut IN ('98.02.01', '98.02.03'))) AS Withheld
  FROM CalculoEvento JOIN Evento USING (CodigoEvento)
  GROUP BY 1, 2, 3)
SELECT 'INSS does not follow the brackets', Slip.*
FROM Slip
JOIN PeriodoCalculo USING (CodigoEmpresa, CodigoPerCalculo)
JOIN FuncContrato USING (CodigoEmpresa, CodigoFuncContr)
JOIN TipoContrato T USING (CodigoTipoContr)
-- An agreement's complementary payroll withholds what its differences add to each month, checked below.
WHERE CodigoSindDissidioEmp IS NULL AND abs(Withheld - coalesce((
  SELECT round(sum((min(Pay, LimiteAte) - Floor) * Aliquota / 100), 2) FROM Slice
  WHERE CodigoTabINSS = T.CodigoTabINSS AND Floor < Pay
    AND DataInicial = (SELECT max(DataInicial) FROM FaixaINSS
                       WHERE CodigoTabINSS = T.CodigoTabINSS AND DataInicial <= Compet)), 0)) > 0.0051;

-- A tax is that of the bracket of its base, less the reduction in force on the day it is paid: never more, and just
-- that when no reduction is in force. The month's own reduction is checked with its base below.
WITH Line AS (
  SELECT C.*, coalesce((
    SELECT max(0, BaseEvento * Aliquota / 100 - Deduzir) FROM FaixaIRRF
    WHERE TipoAliquota = 1 AND DataInicial <= DataPgto AND LimiteDe <= BaseEvento
    ORDER BY DataInicial DESC, LimiteDe DESC LIMIT 1), -1) AS Bracket,
    coalesce((SELECT ReducaoIntegralAte FROM DescontoIRRF WHERE DataInicial <= DataPgto
              ORDER BY DataInicial DESC LIMIT 1), 0) > 0 AS Reduced
  FROM CalculoEvento C
  JOIN Evento USING (CodigoEvento)
  JOIN PeriodoCalculo USING (CodigoEmpresa, CodigoPerCalculo)
  -- An agreement's supplement taxes its 13th on the whole, checked below.
  WHERE CodigoEstrut IN ('98.03.01', '98.03.02', '98.03.03')
    AND NOT (CodigoEstrut = '98.03.03' AND CodigoTipoCalc = 7 AND CodigoSindDissidioEmp IS NOT NULL))
SELECT 'income tax does not follow the brackets', *
FROM Line
WHERE Bracket < 0 OR ValorEvento > Bracket + 0.0051 OR (NOT Reduced AND ValorEvento < Bracket - 0.0051);

-- The month's base is its taxable income less INSS, dependants and pensions, or the simplified discount when larger;
-- its tax is the bracket's, reduced on that income before the deductions. A leaver's last month carries the tax of
-- the termination, which also takes the earlier months paid with it, and is held to the termination below.
WITH Slip AS (
  SELECT CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr,
         total(ValorEvento * IncideIRRF) FILTER (WHERE NOT CodigoEstrut GLOB '97.02.*') AS Income,
         total(ValorEvento) FILTER (WHERE CodigoEstrut IN ('98.02.01', '97.02.01')) AS Deducted,
         total(BaseEvento) FILTER (WHERE CodigoEstrut = '98.03.01') AS Base,
         total(ValorEvento) FILTER (WHERE CodigoEstrut = '98.03.01') AS Tax
  FROM CalculoEvento JOIN Evento USING (CodigoEvento)
  GROUP BY 1, 2, 3),
Due AS (
  SELECT Slip.*, DataPgtoFolha, D.*,
         max(0, round(Income - max(Deducted + DependIR * (SELECT DeducaoDependente FROM TabelaIRRF
                                                          WHERE DataInicial <= DataPgtoFolha
                                                          ORDER BY DataInicial DESC LIMIT 1),
                                   coalesce(D.DescontoSimplificado, 0)), 2)) AS DueBase
  FROM Slip
  JOIN FuncPerCalculo USING (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr)
  LEFT JOIN DescontoIRRF D ON D.DataInicial = (SELECT max(DataInicial) FROM DescontoIRRF
                                               WHERE DataInicial <= DataPgtoFolha)
  WHERE NOT EXISTS (SELECT 1 FROM Rescisao R
                    WHERE R.CodigoEmpresa = Slip.CodigoEmpresa AND R.CodigoFuncContr = Slip.CodigoFuncContr
                      AND R.CodigoPerCalculo = Slip.CodigoPerCalculo)),
Bracketed AS (
  SELECT Due.*, coalesce((SELECT max(0, round(Base * Aliquota / 100 - Deduzir, 2)) FROM FaixaIRRF
                          WHERE TipoAliquota = 1 AND DataInicial <= DataPgtoFolha AND LimiteDe <= Base
                          ORDER BY DataInicial DESC, LimiteDe DESC LIMIT 1), 0) AS Bracket
  FROM Due)
SELECT 'the income-tax base or its reduction does not follow the taxable pay and its deductions', CodigoEmpresa,
       CodigoPerCalculo, CodigoFuncContr, Income, Deducted, Base, DueBase, Tax, Bracket
FROM Bracketed
WHERE abs(Base - DueBase) > 0.001
   OR abs(Tax - max(0, round(Bracket - CASE
                                         WHEN coalesce(ReducaoIntegralAte, 0) = 0 THEN 0
                                         WHEN Income <= ReducaoIntegralAte THEN min(Bracket, ReducaoMaxima)
                                         WHEN Income <= ReducaoAte THEN
                                           max(0, round(ReducaoParcela - ReducaoFator * Income, 2))
                                         ELSE 0
                                       END, 2))) > 0.001;

WITH Detail(Kind, CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEvento, Amount) AS (
  SELECT 'allocation keys', CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEvento, sum(ValorEvento)
  FROM CalculoRateio
  -- Shares among cost centres allocate the whole, also where they do not add up to 100. The allocation differences have
  -- one contract to list: in the latest monthly payroll of the company that allocates by cost centre, the meal voucher
  -- of the first contract shared among three centres was corrected after the allocation.
  WHERE NOT (CodigoEvento IN (222, 5020, 5023) AND (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr) IN (
    SELECT P.CodigoEmpresa, P.CodigoPerCalculo, min(S.CodigoFuncContr)
    FROM PeriodoCalculo P
    JOIN CfgEmpresaPyx G ON G.CodigoEmpresa = P.CodigoEmpresa AND G.UtilRateio = 1
    JOIN (SELECT P.CodigoPerCalculo, S.CodigoEmpresa, S.CodigoFuncContr
          FROM FuncCentroCusto S
          JOIN PeriodoCalculo P ON P.CodigoEmpresa = S.CodigoEmpresa AND S.DataInicial <= P.DataFinalFolha
            AND (S.DataFinal IS NULL OR S.DataFinal >= P.DataInicialFolha)
          GROUP BY 1, 2, 3
          HAVING count(*) = 3) S USING (CodigoEmpresa, CodigoPerCalculo)
    JOIN CalculoEvento C ON C.CodigoEmpresa = P.CodigoEmpresa AND C.CodigoPerCalculo = P.CodigoPerCalculo
      AND C.CodigoFuncContr = S.CodigoFuncContr AND C.CodigoEvento = 222 AND C.ValorEvento > 0
    WHERE P.CodigoTipoCalc = 1 AND P.Compet = (SELECT max(Compet) FROM PeriodoCalculo WHERE CodigoTipoCalc = 1)
    GROUP BY 1, 2))
  GROUP BY 2, 3, 4, 5
  UNION ALL
  SELECT 'lessons', CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEvento, sum(ValorEvento)
  FROM CalculoProf WHERE CodigoPerCalculo IS NOT NULL GROUP BY 2, 3, 4, 5
  UNION ALL
  SELECT 'health plan', CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, 240, sum(Valor)
  FROM CalculoFuncPlanoSaude WHERE CodigoPerCalculo IS NOT NULL AND TipoDespesa = 2 GROUP BY 2, 3, 4
  UNION ALL
  SELECT 'pension', C.CodigoEmpresa, C.CodigoPerCalculo, C.CodigoFuncContr, E.CodigoEvento, sum(C.ValorPensao)
  FROM CalculoPensao C JOIN Evento E ON E.CodigoEstrut = C.CodigoEstrut AND E.CodigoEvento < 5000
  WHERE C.CodigoPerCalculo IS NOT NULL GROUP BY 2, 3, 4, 5
  UNION ALL
  SELECT 'FGTS', CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, 920, sum(ValorFGTSNorm)
  FROM ImpostoCalculo GROUP BY 2, 3, 4)
-- The lines of a court ruling's differences of a month (type 5) are stored apart from the payrolls'.
SELECT 'detail rows do not add up to their line', Detail.*
FROM Detail
LEFT JOIN CalculoEvento USING (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEvento)
WHERE abs(Amount - coalesce(ValorEvento, (
        SELECT total(D.ValorEvento) FROM SindDissidioCalculoParcDet D
        WHERE D.CodigoEmpresa = Detail.CodigoEmpresa AND D.CodigoPerCalculo = Detail.CodigoPerCalculo
          AND D.CodigoFuncContr = Detail.CodigoFuncContr AND D.CodigoEvento = Detail.CodigoEvento))) > 0.001;

-- A self-employed worker's income tax is worked out on what a company paid him in a month, less his own INSS or the
-- simplified discount when larger; a supplier's on its bill. A freight is taxable income in a tenth of its value (Lei
-- 7.713/88 art. 9), whatever share of it bears INSS.
WITH Month(CodigoEmpresa, CodigoTerc, Paid, Base, Taxable, Own) AS (
  SELECT CodigoEmpresa, CodigoTerc, date(DataPgto, 'start of month'), total(BaseIRRF),
         total(iif(GPSOrigem = 3, ValorBruto * 0.1, BaseGPS)), total(ContribTerc)
  FROM VTerceiroPgto
  GROUP BY 1, 2, 3)
SELECT 'a self-employed worker''s income-tax base of a month is not his taxable pay less his INSS or the simplified discount',
       M.*
FROM Month M
LEFT JOIN DescontoIRRF D ON D.DataInicial = (SELECT max(DataInicial) FROM DescontoIRRF WHERE DataInicial <= M.Paid)
WHERE abs(Base - max(0, round(Taxable - max(Own, coalesce(D.DescontoSimplificado, 0)), 2))) > 0.001;

SELECT 'a supplier''s income tax is not its rate of the base', CodigoEmpresa, CodigoOutEmp, Compet, Seq
FROM OutraEmpPgtoServico
WHERE abs(IRRetido - round(BaseIRRF * PercIRRF / 100, 2)) > 0.001;

-- The payer's 15 % on a work cooperative's bills was struck down, and the extra rates for the early retirement of the
-- members stood on it: such a bill bears neither, whoever pays it, though its value and withheld income tax stay.
SELECT 'a work cooperative''s bill bears a contribution of the payer''s', P.CodigoEmpresa, P.CodigoOutEmp, P.Compet,
       P.Seq, S.GPSValor, S.ValorSat15Anos, S.ValorSat20Anos, S.ValorSat25Anos
FROM OutraEmpPgto P
JOIN OutraEmpPgtoServico S USING (CodigoEmpresa, CodigoOutEmp, Compet, Seq)
WHERE P.GPSOrigem = 2
  AND (S.GPSValor <> 0 OR S.BaseSat15Anos <> 0 OR S.ValorSat15Anos <> 0 OR S.BaseSat20Anos <> 0
       OR S.ValorSat20Anos <> 0 OR S.BaseSat25Anos <> 0 OR S.ValorSat25Anos <> 0);

-- A booklet makes up to the minimum wage a month in which the payroll, or the companies, withheld less.
WITH Month(CodigoEmpresa, CodigoFuncContr, Compet, Pay, Withheld) AS (
  SELECT I.CodigoEmpresa, I.CodigoFuncContr, P.Compet, total(I.BaseINSSFunc), total(I.ValorINSS)
  FROM ImpostoCalculo I JOIN PeriodoCalculo P USING (CodigoEmpresa, CodigoPerCalculo)
  WHERE P.CodigoTipoCalc = 1
  GROUP BY 1, 2, 3)
SELECT 'an employee''s booklet is not the month''s pay and INSS made up to the contribution salary', B.*
FROM CarneContribFunc B
LEFT JOIN Month M USING (CodigoEmpresa, CodigoFuncContr, Compet)
WHERE M.Pay IS NULL OR abs(B.ValorRemuneracao - M.Pay) > 0.001 OR abs(B.ValorDeducao - M.Withheld) > 0.001
   OR B.ValorRemuneracao >= B.ValorSalContrib OR abs(B.ValorDebito - (B.ValorContrib - B.ValorDeducao)) > 0.001;

WITH Month(CodigoTerc, Compet, Gross, Deducted) AS (
  SELECT CodigoTerc, Compet, total(ValorBruto), total(ContribTerc) + total(DeducaoINSS)
  FROM VTerceiroPgto
  GROUP BY 1, 2)
SELECT 'a worker''s booklet is not what the companies paid and withheld', B.*
FROM CarneContribTerc B
LEFT JOIN Month M USING (CodigoTerc, Compet)
WHERE M.Gross IS NULL OR abs(B.ValorRemuneracao - M.Gross) > 0.001 OR abs(B.ValorDeducao - M.Deducted) > 0.001
   OR abs(B.ValorDebito - (B.ValorContrib - B.ValorDeducao)) > 0.001 OR B.ValorDebito <= 0;

-- The 13th salary of December, and the complementary payroll of a court ruling, are collected in guides of their own,
-- of their competence; a director's advance of the 13th, by the month's guide.
WITH Withheld(CodigoEmpresa, Compet, Amount) AS (
  SELECT CodigoEmpresa, Compet, ValorEvento
  FROM CalculoEvento JOIN Evento USING (CodigoEvento) JOIN PeriodoCalculo USING (CodigoEmpresa, CodigoPerCalculo)
  WHERE CodigoEstrut GLOB '98.02.*'
  UNION ALL
  SELECT CodigoEmpresa, Compet, Valor FROM TerceiroPgtoServico WHERE CodigoServico = 9057
  UNION ALL
  SELECT CodigoEmpresa, DataLctoCtr, -ValorSegurado FROM DebitoGPS)
SELECT 'the guides do not carry the INSS that was withheld', CodigoEmpresa, Compet, sum(Amount)
FROM Withheld
GROUP BY 2, 3
HAVING abs(sum(Amount)) > 0.001;

-- A director's 13th salary is pay of the month that pays it: the employer's rate falls on each advance in its own
-- month, and on what the final payment adds to the year's advances.
WITH Paid AS (
  SELECT C.CodigoEmpresa, C.CodigoPerCalculo, C.CodigoFuncContr, P.CodigoTipoCalc, P.Compet, C.ValorEvento AS Pay
  FROM CalculoEvento C
  JOIN PeriodoCalculo P USING (CodigoEmpresa, CodigoPerCalculo)
  JOIN FuncContrato F USING (CodigoEmpresa, CodigoFuncContr)
  JOIN TipoContrato T ON T.CodigoTipoContr = F.CodigoTipoContr
  WHERE T.TipoContr IN ('04', '08') AND P.CodigoTipoCalc IN (20, 21) AND C.CodigoEvento = 5021)
SELECT 'a director''s 13th does not bear the employer''s rate in the month that pays it', Paid.CodigoEmpresa,
       Paid.CodigoPerCalculo, Paid.CodigoFuncContr, Paid.Pay, I.BaseINSS13Emp
FROM Paid
LEFT JOIN ImpostoCalculo I USING (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr)
WHERE I.BaseINSS13Emp IS NULL OR abs(I.BaseINSS13Emp - (Paid.Pay - iif(Paid.CodigoTipoCalc = 21, (
        SELECT total(A.Pay) FROM Paid A
        WHERE A.CodigoTipoCalc = 20 AND A.CodigoEmpresa = Paid.CodigoEmpresa AND A.CodigoFuncContr = Paid.CodigoFuncContr
          AND A.Compet BETWEEN date(Paid.Compet, 'start of year') AND Paid.Compet), 0))) > 0.001;

-- Only a domestic worker's 13th salary has a guide of its own, on the base and with the INSS of its payslip.
SELECT 'a domestic worker''s 13th-salary guide is not that of her payslip', G.CodigoEmpresa, G.CodigoFuncContr,
       G.ValorSegurado, G.ValorSalContribFunc, C.ValorEvento, C.BaseEvento
FROM DebitoGPS G
LEFT JOIN (SELECT C.* FROM CalculoEvento C
           JOIN Evento USING (CodigoEvento) JOIN PeriodoCalculo USING (CodigoEmpresa, CodigoPerCalculo)
           WHERE CodigoEstrut = '98.02.04' AND CodigoTipoCalc = 21) C
  ON C.CodigoEmpresa = G.CodigoEmpresa AND C.CodigoFuncContr = G.CodigoFuncContr
WHERE G.TipoGPS = 6
  AND (C.ValorEvento IS NULL OR abs(G.ValorSegurado - C.ValorEvento) > 0.001
       OR abs(G.ValorSalContribFunc - C.BaseEvento) > 0.001);

-- A month's payroll deducts each order of a share of the pay: its percentage of the month's gross pay, every earning
-- but the days of rest and the 13th's advance that a vacation receipt paid, which its own pension takes; the share of
-- an intermittent call's 13th salary under the 13th's pension, the rest under the month's. A leaver's last month
-- carries the termination's pension instead.
WITH Gross AS (
  SELECT C.CodigoEmpresa, C.CodigoPerCalculo, C.CodigoFuncContr,
         total(C.ValorEvento) FILTER (WHERE E.TipoEvento = 1 AND NOT E.CodigoEstrut GLOB '03.*'
                                        AND NOT E.CodigoEstrut GLOB '05.11.*') AS Pay,
         total(C.ValorEvento) FILTER (WHERE E.CodigoEstrut GLOB '05.12.*') AS Thirteenth
  FROM CalculoEvento C
  JOIN Evento E USING (CodigoEvento)
  JOIN PeriodoCalculo P USING (CodigoEmpresa, CodigoPerCalculo)
  WHERE P.CodigoTipoCalc = 1
    AND (C.CodigoEmpresa, C.CodigoFuncContr) IN (SELECT CodigoEmpresa, CodigoFuncContr FROM PensaoJud WHERE TipoPgto = 1)
    AND NOT EXISTS (SELECT 1 FROM Rescisao R
                    WHERE R.CodigoEmpresa = C.CodigoEmpresa AND R.CodigoFuncContr = C.CodigoFuncContr
                      AND R.CodigoPerCalculo = C.CodigoPerCalculo)
  GROUP BY 1, 2, 3),
Owed AS (
  SELECT G.*, J.CodigoBenef, J.PercValor, round(G.Thirteenth * J.PercValor / 100, 2) AS OfThirteenth,
         round(round(G.Pay * J.PercValor / 100, 2) - round(G.Thirteenth * J.PercValor / 100, 2), 2) AS OfMonth,
         (SELECT total(K.ValorPensao) FROM CalculoPensao K
          WHERE (K.CodigoEmpresa, K.CodigoPerCalculo, K.CodigoFuncContr, K.CodigoBenef, K.CodigoEstrut)
                = (G.CodigoEmpresa, G.CodigoPerCalculo, G.CodigoFuncContr, J.CodigoBenef, '97.02.01')) AS Month,
         (SELECT total(K.ValorPensao) FROM CalculoPensao K
          WHERE (K.CodigoEmpresa, K.CodigoPerCalculo, K.CodigoFuncContr, K.CodigoBenef, K.CodigoEstrut)
                = (G.CodigoEmpresa, G.CodigoPerCalculo, G.CodigoFuncContr, J.CodigoBenef, '97.02.03')) AS OnThirteenth
  FROM Gross G
  JOIN PensaoJud J ON J.CodigoEmpresa = G.CodigoEmpresa AND J.CodigoFuncContr = G.CodigoFuncContr AND J.TipoPgto = 1)
SELECT 'a month''s pension is not its share of the month''s gross pay', CodigoEmpresa, CodigoPerCalculo,
       CodigoFuncContr, CodigoBenef, Pay, Thirteenth, PercValor, Month, OnThirteenth
FROM Owed
WHERE abs(Month - OfMonth) > 0.001 OR abs(OnThirteenth - OfThirteenth) > 0.001;

-- The final payment of the 13th salary deducts each order of a share of the pay in force on its day: its percentage
-- of the whole 13th, kept by beneficiary under the 13th's own pension. A fixed amount is a month's, and the advance,
-- as a salary advance, bears none. Its income-tax base is the 13th less its INSS (with what a director's advance bore
-- in its own month), dependants and those pensions.
WITH Paid AS (
  SELECT C.CodigoEmpresa, C.CodigoPerCalculo, C.CodigoFuncContr, P.CodigoTipoCalc,
         coalesce(F.DataPgtoFolha, P.DataPgto) AS Day, F.DependIR,
         total(C.ValorEvento * (E.CodigoEstrut GLOB '04.0[25].*')) AS Thirteenth,
         total(C.ValorEvento * (E.CodigoEstrut = '98.02.04')) AS Inss,
         total(C.ValorEvento * (E.CodigoEstrut = '97.02.03')) AS Pensions,
         total(C.BaseEvento * (E.CodigoEstrut = '98.03.03')) AS Base
  FROM CalculoEvento C
  JOIN Evento E USING (CodigoEvento)
  JOIN PeriodoCalculo P USING (CodigoEmpresa, CodigoPerCalculo)
  JOIN FuncPerCalculo F USING (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr)
  WHERE P.CodigoTipoCalc IN (20, 21)
  GROUP BY 1, 2, 3),
Owed AS (
  SELECT Paid.*, J.CodigoBenef, J.TipoPgto,
         iif(CodigoTipoCalc = 21 AND J.TipoPgto = 1 AND (J.DataFinal IS NULL OR J.DataFinal >= Day),
             round(Thirteenth * J.PercValor / 100, 2), 0) AS Share,
         (SELECT total(K.ValorPensao) FROM CalculoPensao K
          WHERE (K.CodigoEmpresa, K.CodigoPerCalculo, K.CodigoFuncContr, K.CodigoBenef)
            = (Paid.CodigoEmpresa, Paid.CodigoPerCalculo, Paid.CodigoFuncContr, J.CodigoBenef)
            AND K.CodigoEstrut = '97.02.03') AS Stored
  FROM Paid
  JOIN PensaoJud J USING (CodigoEmpresa, CodigoFuncContr))
SELECT 'a 13th salary does not deduct the share of the pay that a pension order takes', CodigoEmpresa,
       CodigoPerCalculo, CodigoFuncContr, CodigoBenef, TipoPgto, Thirteenth, Share, Stored
FROM Owed
WHERE abs(Stored - Share) > 0.001
UNION ALL
SELECT 'a 13th salary''s income-tax base does not deduct its INSS, dependants and pensions', CodigoEmpresa,
       CodigoPerCalculo, CodigoFuncContr, NULL, NULL, Thirteenth, Pensions, Base
FROM Paid
WHERE CodigoTipoCalc = 21
  AND abs(Base - max(0, round(Thirteenth - Inss - Pensions - (
        SELECT total(A.Inss) FROM Paid A
        WHERE A.CodigoTipoCalc = 20 AND A.CodigoEmpresa = Paid.CodigoEmpresa AND A.CodigoFuncContr = Paid.CodigoFuncContr
          AND strftime('%Y', A.Day) = strftime('%Y', Paid.Day)) - DependIR * (
        SELECT DeducaoDependente FROM TabelaIRRF WHERE DataInicial <= Day ORDER BY DataInicial DESC LIMIT 1), 2)))
      > 0.001;

-- The 13th salary's advance and final payment have tax rows with their FGTS, as the monthly payrolls have, a domestic
-- worker's too, although her 13th salary's INSS has a guide of its own (TipoGPS 6).
SELECT 'a 13th salary''s FGTS is not that of its tax rows', C.CodigoEmpresa, C.CodigoPerCalculo, C.CodigoFuncContr,
       C.BaseEvento, C.ValorEvento
FROM CalculoEvento C
JOIN Evento E USING (CodigoEvento)
JOIN PeriodoCalculo P USING (CodigoEmpresa, CodigoPerCalculo)
WHERE P.CodigoTipoCalc IN (20, 21) AND E.CodigoEstrut = '98.01.04'
  AND NOT EXISTS (SELECT 1 FROM ImpostoCalculo I
                  WHERE (I.CodigoEmpresa, I.CodigoPerCalculo, I.CodigoFuncContr)
                      = (C.CodigoEmpresa, C.CodigoPerCalculo, C.CodigoFuncContr)
                  GROUP BY I.CodigoEmpresa
                  HAVING abs(total(I.ValorFGTS13) - C.ValorEvento) < 0.001
                     AND abs(total(I.BaseFGTS13) - C.BaseEvento) < 0.001);

WITH Owed(CodigoEmpresa, CodigoEstab, Compet, Guide, Amount) AS (
  SELECT CodigoEmpresa, CodigoEstab, Compet, CodigoOutEmp, INSSParteEmp + INSSParteSAT + AcresFAP + INSSDirAuton
  FROM ImpostoCalculo JOIN PeriodoCalculo USING (CodigoEmpresa, CodigoPerCalculo)
  UNION ALL
  SELECT CodigoEmpresa, CodigoEstab, Compet, TomadorDaGuia, round(BaseGPS * PercDirAuton / 100 * coalesce((
    SELECT 1 - ReceitaBase / ReceitaTotal FROM ReceitaEmpresa R
    WHERE R.CodigoEmpresa = A.CodigoEmpresa AND R.Compet = A.Compet AND (
      SELECT PorteEmp FROM CfgEmpresaPyxOpcao O
      WHERE O.CodigoEmpresa = A.CodigoEmpresa AND O.DataOpcao <= date(A.Compet, '+1 month', '-1 day')
      ORDER BY DataOpcao DESC LIMIT 1) IN (10, 11)), 1), 2)
  FROM VGuiaAutonomo A JOIN GPS USING (CodigoEmpresa)
  UNION ALL
  SELECT CodigoEmpresa, CodigoEstab, Compet, TomadorDaGuia, GPSValor FROM VGuiaOutraEmpresa
  UNION ALL
  SELECT CodigoEmpresa, CodigoEstab, DataLctoCtr, CodigoOutEmp, -ValorEmpresa FROM DebitoGPS)
SELECT 'the employer''s part of a guide is not what falls in it', CodigoEmpresa, CodigoEstab, Compet, Guide, sum(Amount)
FROM Owed
GROUP BY 2, 3, 4, 5
HAVING abs(sum(Amount)) > 0.001;

-- A company that pays on revenue bears the employer's rate on the share of the payroll that the month's revenue leaves;
-- on the 13th salary, the share that the revenue of the year's months of paying on revenue leaves.
WITH Option AS (
  SELECT R.*, (
      SELECT PorteEmp FROM CfgEmpresaPyxOpcao O
      WHERE O.CodigoEmpresa = R.CodigoEmpresa AND O.DataOpcao <= date(R.Compet, '+1 month', '-1 day')
      ORDER BY DataOpcao DESC LIMIT 1) AS PorteEmp
  FROM ReceitaEmpresa R),
Month AS (
  SELECT I.*, P.Compet, G.PercParteEmp, G.PercDirAuton, (
      SELECT PorteEmp FROM CfgEmpresaPyxOpcao O
      WHERE O.CodigoEmpresa = I.CodigoEmpresa AND O.DataOpcao <= date(P.Compet, '+1 month', '-1 day')
      ORDER BY DataOpcao DESC LIMIT 1) AS PorteEmp,
    iif(P.CodigoTipoCalc = 21, (
      SELECT total(ReceitaBase) FROM Option Y
      WHERE Y.CodigoEmpresa = I.CodigoEmpresa AND Y.PorteEmp IN (10, 11)
        AND Y.Compet BETWEEN date(P.Compet, 'start of year') AND P.Compet), R.ReceitaBase) AS ReceitaBase,
    iif(P.CodigoTipoCalc = 21, (
      SELECT total(ReceitaTotal) FROM Option Y
      WHERE Y.CodigoEmpresa = I.CodigoEmpresa AND Y.PorteEmp IN (10, 11)
        AND Y.Compet BETWEEN date(P.Compet, 'start of year') AND P.Compet), R.ReceitaTotal) AS ReceitaTotal
  FROM ImpostoCalculo I
  JOIN PeriodoCalculo P USING (CodigoEmpresa, CodigoPerCalculo)
  JOIN GPS G ON G.CodigoEmpresa = I.CodigoEmpresa
  LEFT JOIN ReceitaEmpresa R ON R.CodigoEmpresa = I.CodigoEmpresa AND R.Compet = P.Compet
  -- A court ruling's differences bear the employer's parts on the complementary payroll that pays them.
  WHERE P.CodigoTipoCalc <> 5)
SELECT 'an employer''s INSS is not its rate of the payroll''s share that revenue leaves', CodigoEmpresa,
       CodigoPerCalculo, CodigoFuncContr
FROM Month
WHERE PorteEmp IN (10, 11) AND (ReceitaTotal IS NULL OR INSSParteEmp IS NULL OR INSSDirAuton IS NULL
  OR abs(INSSParteEmp + INSSDirAuton - round((BaseINSSEmp + BaseINSS13Emp)
         * iif(INSSDirAuton > 0, PercDirAuton, PercParteEmp) / 100 * (1 - ReceitaBase / ReceitaTotal), 2)) > 0.001);

-- A guide collects what it owes less what it offsets, and offsets no more of the takers' withholding than they withheld.
SELECT 'a guide''s debit is not what it owes less its compensations', ChaveDebitoGPS, CodigoEmpresa, DataLctoCtr
FROM DebitoGPS
WHERE abs(ValorDebito - (ValorSegurado + ValorEmpresa + ValorTerceiro - ValorDeducao - ValorCompensacao
                         - ValorCompensacaoMObra)) > 0.001
   OR ValorCompensacaoMObra > (
     SELECT total(RetencGPS) + 0.001 FROM VGuiaNota N
     WHERE N.CodigoEmpresa = DebitoGPS.CodigoEmpresa AND N.CodigoEstab = DebitoGPS.CodigoEstab
       AND N.Compet = DebitoGPS.DataLctoCtr AND N.TomadorDaGuia IS DebitoGPS.CodigoOutEmp);

-- A company's own guide compensates exactly the uses of its INSS credits in that establishment, month and type.
SELECT 'a guide''s compensation is not the uses of the INSS credits', D.ChaveDebitoGPS, D.CodigoEmpresa, D.DataLctoCtr
FROM DebitoGPS D
WHERE D.CodigoOutEmp IS NULL AND D.CodigoFuncContr IS NULL AND D.CodigoTerc IS NULL
  AND abs(D.ValorCompensacao - (
    SELECT total(U.ValorComp) FROM INSSCompDet U
    WHERE U.CodigoEmpresa = D.CodigoEmpresa AND U.CodigoEstab = D.CodigoEstab AND U.CompetComp = D.DataLctoCtr
      AND U.TipoGPS = D.TipoGPS)) > 0.001
UNION ALL
SELECT 'a use of an INSS credit has no guide of its own', U.CodigoINSSComp, U.CodigoEmpresa, U.CompetComp
FROM INSSCompDet U
WHERE NOT EXISTS (
  SELECT 1 FROM DebitoGPS D
  WHERE D.CodigoEmpresa = U.CodigoEmpresa AND D.CodigoEstab = U.CodigoEstab AND D.DataLctoCtr = U.CompetComp
    AND D.TipoGPS = U.TipoGPS AND D.CodigoOutEmp IS NULL AND D.CodigoFuncContr IS NULL AND D.CodigoTerc IS NULL);

SELECT 'a calculated contract lacks a history row', CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr
FROM VFuncionarioCalculo
WHERE NomeFunc || NomeEstab || DescrOrgan || DescrCargo || ValorSal || DescrEscala || NumeroCTPS || NomeSind IS NULL;

-- An intermittent call pays a twelfth of its hours, rest and allowances as proportional vacation, a third of that, and
-- a twelfth as proportional 13th salary; and the 13th bears INSS of its own.
WITH Call AS (
  SELECT CodigoEmpresa, CodigoFuncContr, CodigoConvocacao, Compet,
         round(total(ValorEvento) FILTER (WHERE CodigoEstrut GLOB '01.*'), 2) AS Pay,
         total(ValorEvento) FILTER (WHERE CodigoEstrut = '05.13.01.02') AS Vacation,
         total(ValorEvento) FILTER (WHERE CodigoEstrut = '05.13.50.02') AS Third,
         total(ValorEvento) FILTER (WHERE CodigoEstrut GLOB '05.12.*') AS Thirteenth,
         count(*) FILTER (WHERE CodigoEstrut = '98.02.04') AS ThirteenthInss
  FROM IntermitenteEvento JOIN Evento USING (CodigoEvento)
  GROUP BY 1, 2, 3, 4)
SELECT 'an intermittent call lacks its proportional vacation or 13th', *
FROM Call
WHERE Pay > 0 AND (abs(Vacation - round(Pay / 12, 2)) > 0.001 OR abs(Third - round(Vacation / 3, 2)) > 0.001
                   OR abs(Thirteenth - round(Pay / 12, 2)) > 0.001 OR ThirteenthInss <> 1);

-- A teacher's payslip shows each lesson type's part of a vacation, and its base, as its receipt does, and takes off, as
-- event 270, what the receipt paid for it (event 5020).
WITH Receipt AS (
  SELECT CodigoEmpresa, CodigoFuncContr, date(DataInicialFerias, 'start of month') AS Compet, CodigoProfTipoAula,
         iif(CodigoEvento = 5020, 270, CodigoEvento) AS CodigoEvento, ValorEvento,
         iif(CodigoEvento = 5020, NULL, BaseEvento) AS BaseEvento
  FROM CalculoProf
  WHERE CodigoPerCalculo IS NULL AND SeqReciboFerias = 1 AND (CodigoEvento < 5000 OR CodigoEvento = 5020)),
     Payslip AS (
  SELECT CodigoEmpresa, CodigoFuncContr, P.Compet, CodigoProfTipoAula, CodigoEvento, ValorEvento, BaseEvento
  FROM CalculoProf
  JOIN PeriodoCalculo P USING (CodigoEmpresa, CodigoPerCalculo)
  WHERE P.CodigoTipoCalc = 1)
SELECT 'a lesson type of a payslip has other than its vacation receipt', R.*, S.ValorEvento, S.BaseEvento
FROM Receipt R
LEFT JOIN Payslip S USING (CodigoEmpresa, CodigoFuncContr, Compet, CodigoProfTipoAula, CodigoEvento)
WHERE abs(R.ValorEvento - coalesce(S.ValorEvento, 0)) > 0.001
   OR abs(coalesce(R.BaseEvento, S.BaseEvento, 0) - coalesce(S.BaseEvento, 0)) > 0.001;

-- A teacher's receipt is the sum of its lesson types, line by line and in its totals, on every receipt of the vacation:
-- a line moved to another receipt (the third paid apart, an instalment) must take its lesson-type parts with it.
WITH Teacher AS (
  SELECT DISTINCT CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias
  FROM CalculoProf
  WHERE CodigoPerCalculo IS NULL AND DataInicialFerias IS NOT NULL),
     Line AS (
  SELECT CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, SeqReciboFerias, CodigoEvento,
         ValorEvento AS Receipt, 0 AS Parts
  FROM FeriasEvento
  JOIN Teacher USING (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias)
  WHERE CodigoEvento <> 5002
  UNION ALL
  SELECT CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, SeqReciboFerias, CodigoEvento, 0, ValorEvento
  FROM CalculoProf
  WHERE CodigoPerCalculo IS NULL AND DataInicialFerias IS NOT NULL)
SELECT 'a teacher''s vacation receipt is not the sum of its lesson types', CodigoEmpresa, CodigoFuncContr,
       DataInicialFerias, SeqReciboFerias, CodigoEvento, total(Receipt), total(Parts)
FROM Line
GROUP BY 2, 3, DataInicial, 4, 5, 6
HAVING abs(total(Receipt) - total(Parts)) > 0.001;

-- A termination's totals are the sums of its lines: 5021 the earnings, 5023 the deductions, 5020 the net; 5022 and
-- the informative lines (FGTS and its fine) add to none. A supplement that pays an agreement's back pay counts the
-- differences of the earlier months too.
WITH Line AS (
  SELECT CodigoEmpresa, CodigoFuncContr, Complementar, CodigoEvento, ValorEvento FROM RescisaoEvento
  UNION ALL
  SELECT R.CodigoEmpresa, R.CodigoFuncContr, R.Complementar, D.CodigoEvento, D.ValorEvento
  FROM Rescisao R
  JOIN SindDissidioCalculoParcDet D ON D.CodigoEmpresa = R.CodigoEmpresa AND D.CodigoFuncContr = R.CodigoFuncContr
                                   AND D.CodigoSindDissidioEmp = R.CodigoSindDissidioEmp
  WHERE R.Complementar > 1)
SELECT 'a termination''s totals are not the sums of its lines', CodigoEmpresa, CodigoFuncContr, Complementar
FROM Line
JOIN Evento USING (CodigoEvento)
GROUP BY 2, 3, 4
HAVING total(CodigoEvento BETWEEN 5020 AND 5023) <> 4
    OR abs(total(ValorEvento * ((TipoEvento = 1) - (CodigoEvento = 5021)))) > 0.001
    OR abs(total(ValorEvento * ((TipoEvento = 3) - (CodigoEvento = 5023)))) > 0.001
    OR abs(total(ValorEvento * ((TipoEvento = 1) - (TipoEvento = 3) - (CodigoEvento = 5020)))) > 0.001;

-- The payslip of a termination's month carries the termination's lines, but for the balance of salary, which is the
-- month's own pay: the same amounts, references and bases, its pensions and health plan, the 13th salary's taxes and
-- the month's income tax as the termination's final calculation withheld them. The payslip is paid with the
-- termination, and takes no pension or health-plan charge of its own. The month's variable pay is typed into the termination, so that but for a teacher,
-- whose payslip pays the lessons given and the termination the days, the month's INSS and FGTS are the same too.
WITH Copied AS (
  SELECT CodigoEvento, 1 AS ForEveryone FROM Evento
  WHERE CodigoEstrut GLOB '05.1[0-35].*' OR CodigoEstrut GLOB '05.02.*' OR CodigoEstrut GLOB '05.20.*'
     OR CodigoEstrut GLOB '97.05.*'
     OR CodigoEstrut IN ('97.02.01', '97.02.03', '97.02.05', '97.02.06', '97.03.02', '97.09.02', '98.02.04',
                         '98.03.01', '98.03.03')
  UNION ALL
  SELECT CodigoEvento, 0 FROM Evento WHERE CodigoEstrut IN ('98.01.01', '98.02.01')),
Leaver AS (
  SELECT R.*, C.CodigoEvento
  FROM Rescisao R
  JOIN FuncContrato F USING (CodigoEmpresa, CodigoFuncContr)
  JOIN Copied C ON C.ForEveryone OR F.FormaCalculo <> 2
  WHERE R.Complementar = 1),
Termination AS (
  SELECT R.CodigoEmpresa, R.CodigoPerCalculo, R.CodigoFuncContr, E.CodigoEvento, E.ValorEvento, E.ReferEvento,
         E.BaseEvento
  FROM Leaver R
  JOIN RescisaoEvento E USING (CodigoEmpresa, CodigoFuncContr, Complementar, CodigoEvento)),
Payslip AS (
  SELECT C.CodigoEmpresa, C.CodigoPerCalculo, C.CodigoFuncContr, C.CodigoEvento, C.ValorEvento, C.ReferEvento,
         C.BaseEvento
  FROM Leaver R
  JOIN CalculoEvento C USING (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEvento))
SELECT 'a termination''s line on the payslip of its month is not the termination''s', T.*, P.ValorEvento,
       P.ReferEvento, P.BaseEvento
FROM Termination T
FULL JOIN Payslip P USING (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEvento)
WHERE T.ValorEvento IS NULL OR P.ValorEvento IS NULL OR abs(T.ValorEvento - P.ValorEvento) > 0.001
   OR abs(T.ReferEvento - P.ReferEvento) > 0.001 OR abs(T.BaseEvento - P.BaseEvento) > 0.001;

-- A leaver is paid once, by the termination: the payslip of its month takes the termination's net off again (97.07.05)
-- and nets nothing, but a teacher's, whose payslip pays the lessons given where the termination pays the days.
SELECT 'a leaver''s last payslip pays again what the termination paid', R.CodigoEmpresa, R.CodigoFuncContr,
       T.ValorEvento, N.ValorEvento, P.ValorEvento
FROM Rescisao R
JOIN FuncContrato F USING (CodigoEmpresa, CodigoFuncContr)
JOIN RescisaoEvento T ON T.CodigoEmpresa = R.CodigoEmpresa AND T.CodigoFuncContr = R.CodigoFuncContr
                     AND T.Complementar = R.Complementar AND T.CodigoEvento = 5020
JOIN CalculoEvento P ON P.CodigoEmpresa = R.CodigoEmpresa AND P.CodigoPerCalculo = R.CodigoPerCalculo
                    AND P.CodigoFuncContr = R.CodigoFuncContr AND P.CodigoEvento = 5020
LEFT JOIN CalculoEvento N ON N.CodigoEmpresa = R.CodigoEmpresa AND N.CodigoPerCalculo = R.CodigoPerCalculo
                         AND N.CodigoFuncContr = R.CodigoFuncContr
                         AND N.CodigoEvento IN (SELECT CodigoEvento FROM Evento WHERE CodigoEstrut = '97.07.05')
WHERE R.Complementar = 1 AND T.ValorEvento > 0
  AND (N.ValorEvento IS NULL OR abs(N.ValorEvento - T.ValorEvento) > 0.001
       OR (F.FormaCalculo <> 2 AND abs(P.ValorEvento) > 0.001));

-- A supplement that pays an agreement's back pay is paid by the agreement's complementary payroll, which carries its
-- lines and the differences of the earlier months, event by event, all but the FGTS fine.
WITH Paid AS (
  SELECT R.CodigoEmpresa, R.CodigoPerCalculo, R.CodigoFuncContr, E.CodigoEvento, E.ValorEvento
  FROM Rescisao R
  JOIN RescisaoEvento E USING (CodigoEmpresa, CodigoFuncContr, Complementar)
  JOIN Evento V USING (CodigoEvento)
  WHERE R.CodigoSindDissidioEmp IS NOT NULL AND R.Complementar > 1 AND E.CodigoEvento < 5000
    AND V.CodigoEstrut <> '98.01.10'
  UNION ALL
  SELECT R.CodigoEmpresa, R.CodigoPerCalculo, R.CodigoFuncContr, D.CodigoEvento, D.ValorEvento
  FROM Rescisao R
  JOIN SindDissidioCalculoParcDet D ON D.CodigoEmpresa = R.CodigoEmpresa AND D.CodigoFuncContr = R.CodigoFuncContr
                                   AND D.CodigoSindDissidioEmp = R.CodigoSindDissidioEmp
  WHERE R.Complementar > 1),
Supplement AS (
  SELECT CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEvento, round(total(ValorEvento), 2) AS Valor
  FROM Paid
  GROUP BY 1, 2, 3, 4),
Payroll AS (
  SELECT C.CodigoEmpresa, C.CodigoPerCalculo, C.CodigoFuncContr, C.CodigoEvento, C.ValorEvento AS Valor
  FROM CalculoEvento C
  JOIN PeriodoCalculo P USING (CodigoEmpresa, CodigoPerCalculo)
  WHERE P.CodigoTipoCalc = 7 AND P.CodigoSindDissidioEmp IS NOT NULL AND C.CodigoEvento < 5000)
SELECT 'an agreement''s complementary payroll is not the supplement of the termination that it pays', S.*, P.Valor
FROM Supplement S
FULL JOIN Payroll P USING (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEvento)
WHERE S.Valor IS NULL OR P.Valor IS NULL OR abs(S.Valor - P.Valor) > 0.001;

-- A supplement of an agreement taxes its 13th apart on the whole, the termination's 13th base with what the supplement
-- adds, less what was withheld; its line's base is what it adds, its 13th less their INSS (when the dependants are
-- those of the termination), so that the two bases count the 13th once.
WITH Thirteenth AS (
  SELECT R.CodigoEmpresa, R.CodigoFuncContr, R.DataPgtoResc,
         total(E.ValorEvento * (V.CodigoEstrut GLOB '05.12.*')) - total(E.ValorEvento * (V.CodigoEstrut = '98.02.04'))
           AS Added,
         total(E.BaseEvento * (V.CodigoEstrut = '98.03.03')) AS Base,
         total(E.ValorEvento * (V.CodigoEstrut = '98.03.03')) AS Tax,
         total(E.BaseEvento * (E.CodigoEvento = 5020)) AS Dependants,
         (SELECT total(T.BaseEvento * (W.CodigoEstrut = '98.03.03')) FROM RescisaoEvento T JOIN Evento W USING (CodigoEvento)
          WHERE T.CodigoEmpresa = R.CodigoEmpresa AND T.CodigoFuncContr = R.CodigoFuncContr AND T.Complementar = 1)
           AS StoredBase,
         (SELECT total(T.ValorEvento * (W.CodigoEstrut = '98.03.03')) FROM RescisaoEvento T JOIN Evento W USING (CodigoEvento)
          WHERE T.CodigoEmpresa = R.CodigoEmpresa AND T.CodigoFuncContr = R.CodigoFuncContr AND T.Complementar = 1)
           AS Withheld,
         (SELECT T.BaseEvento FROM RescisaoEvento T
          WHERE T.CodigoEmpresa = R.CodigoEmpresa AND T.CodigoFuncContr = R.CodigoFuncContr AND T.Complementar = 1
            AND T.CodigoEvento = 5020) AS StoredDependants
  FROM Rescisao R
  JOIN RescisaoEvento E USING (CodigoEmpresa, CodigoFuncContr, Complementar)
  JOIN Evento V USING (CodigoEvento)
  WHERE R.CodigoSindDissidioEmp IS NOT NULL AND R.Complementar > 1
  GROUP BY R.CodigoEmpresa, R.CodigoFuncContr, R.Complementar),
Whole AS (
  SELECT T.*, coalesce((
    SELECT max(0, (T.StoredBase + T.Base) * Aliquota / 100 - Deduzir) FROM FaixaIRRF
    WHERE TipoAliquota = 1 AND DataInicial <= T.DataPgtoResc AND LimiteDe <= T.StoredBase + T.Base
    ORDER BY DataInicial DESC, LimiteDe DESC LIMIT 1), 0) AS Bracket
  FROM Thirteenth T)
SELECT 'a supplement''s 13th income tax is not that of the whole 13th, or its base not what it adds', *
FROM Whole
WHERE (Dependants = StoredDependants AND abs(Base - round(Added, 2)) > 0.0051)
   OR Tax > max(0, round(Bracket, 2) - Withheld) + 0.0051;

-- Each month's INSS difference is what the month's differences add to its stored INSS base, up to the ceiling.
WITH Slice AS (
  SELECT *, coalesce(lag(LimiteAte) OVER (PARTITION BY CodigoTabINSS, DataInicial ORDER BY LimiteDe), 0) AS Floor
  FROM FaixaINSS),
Month AS (
  SELECT D.CodigoEmpresa, D.CodigoFuncContr, P.Compet, T.CodigoTabINSS,
         total(D.ValorEvento * V.IncideINSS) AS Added, total(D.ValorEvento * (V.CodigoEstrut = '98.02.01')) AS Inss,
         (SELECT total(C.BaseEvento) FROM CalculoEvento C
          JOIN PeriodoCalculo M USING (CodigoEmpresa, CodigoPerCalculo) JOIN Evento E USING (CodigoEvento)
          WHERE C.CodigoEmpresa = D.CodigoEmpresa AND C.CodigoFuncContr = D.CodigoFuncContr AND M.CodigoTipoCalc = 1
            AND M.Compet = P.Compet AND E.CodigoEstrut = '98.02.01') AS Base
  FROM SindDissidioCalculoParcDet D
  JOIN PeriodoCalculo P USING (CodigoEmpresa, CodigoPerCalculo)
  JOIN Evento V USING (CodigoEvento)
  JOIN FuncContrato F USING (CodigoEmpresa, CodigoFuncContr)
  JOIN TipoContrato T USING (CodigoTipoContr)
  WHERE P.CodigoTipoCalc = 5 AND D.Complementar IS NULL
    AND EXISTS (SELECT 1 FROM Rescisao R WHERE R.CodigoEmpresa = D.CodigoEmpresa AND R.CodigoFuncContr = D.CodigoFuncContr
                AND R.CodigoSindDissidioEmp = D.CodigoSindDissidioEmp AND R.Complementar > 1)
  GROUP BY 1, 2, 3, 4),
Bracketed AS (
  SELECT Month.*, (SELECT round(sum((min(Pay, LimiteAte) - Floor) * Aliquota / 100), 2)
                   FROM (SELECT Base + Added AS Pay) CROSS JOIN Slice
                   WHERE CodigoTabINSS = Month.CodigoTabINSS AND Floor < Pay
                     AND DataInicial = (SELECT max(DataInicial) FROM FaixaINSS
                                        WHERE CodigoTabINSS = Month.CodigoTabINSS AND DataInicial <= Compet))
                  - (SELECT round(sum((min(Base, LimiteAte) - Floor) * Aliquota / 100), 2) FROM Slice
                     WHERE CodigoTabINSS = Month.CodigoTabINSS AND Floor < Base
                       AND DataInicial = (SELECT max(DataInicial) FROM FaixaINSS
                                          WHERE CodigoTabINSS = Month.CodigoTabINSS AND DataInicial <= Compet))
                  AS Due
  FROM Month)
SELECT 'an agreement''s INSS of a month is not what its differences add to the month''s', *
FROM Bracketed
WHERE abs(Inss - coalesce(Due, 0)) > 0.0051;

SELECT 'a line typed into a termination is not that of the payslip of its month', M.*, C.ValorEvento, C.ReferEvento
FROM Rescisao R
JOIN RescisaoMovim M USING (CodigoEmpresa, CodigoFuncContr, Complementar)
LEFT JOIN RescisaoEvento E USING (CodigoEmpresa, CodigoFuncContr, Complementar, CodigoEvento)
LEFT JOIN CalculoEvento C USING (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEvento)
WHERE E.ValorEvento IS NOT M.ValorEvento OR C.ValorEvento IS NOT M.ValorEvento OR C.ReferEvento IS NOT M.ReferEvento;

SELECT 'a leaver''s last payslip is not paid with the termination, or has pensions or health-plan charges of its own',
       R.CodigoEmpresa, R.CodigoFuncContr, R.DataPgtoResc, F.DataPgtoFolha
FROM Rescisao R
JOIN FuncPerCalculo F USING (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr)
WHERE F.DataPgtoFolha IS NOT R.DataPgtoResc
   OR EXISTS (SELECT 1 FROM CalculoPensao C
              WHERE C.CodigoEmpresa = R.CodigoEmpresa AND C.CodigoFuncContr = R.CodigoFuncContr
                AND C.CodigoPerCalculo = R.CodigoPerCalculo)
   OR EXISTS (SELECT 1 FROM CalculoFuncPlanoSaude C
              WHERE C.CodigoEmpresa = R.CodigoEmpresa AND C.CodigoFuncContr = R.CodigoFuncContr
                AND C.CodigoPerCalculo = R.CodigoPerCalculo);

-- What each cause settles: notice only when the employer dismisses or agrees to part, half of it under an agreement,
-- and of a notice worked the days beyond those worked;
-- no 13th or proportional vacation on a just cause; the unworked notice of a resignation and the art. 479 and 480
-- amounts only under their causes; the FGTS fine at 40 % without just cause and under art. 479, 20 % under an
-- agreement, and none otherwise.
WITH Termination AS (
  SELECT R.CodigoEmpresa, R.CodigoFuncContr, R.Complementar, C.TipoCausa, R.AvisoPrevio,
         CASE R.AvisoPrevio WHEN 1 THEN iif(R.DiasAvisoTrab > 0, R.DiasAvisoTrab, 30) WHEN 4 THEN R.DiasAvisoTrab
           ELSE 0 END AS Worked,
         total(E.ReferEvento) FILTER (WHERE V.CodigoEstrut = '05.02.01.01') AS NoticeDays,
         count(*) FILTER (WHERE V.CodigoEstrut GLOB '05.12.0[12].01' OR V.CodigoEstrut GLOB '05.13.*') AS Proportional,
         count(*) FILTER (WHERE V.CodigoEstrut = '97.05.02') AS Unworked,
         count(*) FILTER (WHERE V.CodigoEstrut = '05.20.01.01') AS Art479,
         count(*) FILTER (WHERE V.CodigoEstrut = '97.05.01') AS Art480,
         coalesce(max(E.ReferEvento) FILTER (WHERE V.CodigoEstrut = '98.01.10'), 0) AS FineRate,
         max(E.ValorEvento) FILTER (WHERE V.CodigoEstrut = '97.05.01') AS Deducted,
         S.ValorSal,
         (julianday(F.DataFimContr) - julianday(R.DataResc)) AS DaysLeft,
         max(E.ValorEvento) FILTER (WHERE V.CodigoEstrut = '05.20.01.01') AS Indemnity,
         CAST((julianday(R.DataResc) - julianday(F.DataAdm)) / 365.25 AS INTEGER) AS Years
  FROM Rescisao R
  JOIN CausaRescisao C USING (CodigoCausa)
  JOIN FuncContrato F USING (CodigoEmpresa, CodigoFuncContr)
  JOIN FuncSalario S ON S.CodigoEmpresa = R.CodigoEmpresa AND S.CodigoFuncContr = R.CodigoFuncContr
   AND S.DataInicial = (SELECT max(DataInicial) FROM FuncSalario
                        WHERE CodigoEmpresa = R.CodigoEmpresa AND CodigoFuncContr = R.CodigoFuncContr
                          AND DataInicial <= R.DataResc)
  LEFT JOIN RescisaoEvento E USING (CodigoEmpresa, CodigoFuncContr, Complementar)
  LEFT JOIN Evento V USING (CodigoEvento)
  WHERE F.FormaCalculo = 1
  GROUP BY 1, 2, 3)
SELECT 'a termination settles what its cause does not', *
FROM Termination
WHERE NoticeDays <> CASE WHEN TipoCausa IN (1, 7) AND AvisoPrevio IN (1, 2, 4)
                         THEN max(0, min(90, 30 + 3 * Years) - Worked) / iif(TipoCausa = 7, 2.0, 1) ELSE 0 END
   OR (TipoCausa = 3) <> (Proportional = 0)
   OR (TipoCausa = 2 AND AvisoPrevio = 2) <> (Unworked = 1)
   OR (TipoCausa = 5) <> (Art479 = 1) OR (TipoCausa = 6) <> (Art480 = 1)
   OR (TipoCausa = 5 AND abs(Indemnity - round(ValorSal / 30 * DaysLeft / 2, 2)) > 0.001)
   OR (TipoCausa = 6 AND abs(Deducted - min(ValorSal, round(ValorSal / 30 * DaysLeft / 2, 2))) > 0.001)
   OR FineRate <> CASE WHEN TipoCausa IN (1, 5) THEN 40 WHEN TipoCausa = 7 THEN 20 ELSE 0 END;

-- A contract that ends at its term, or early by either side, was made for a fixed term, as its termination form says.
SELECT 'a contract that ends at its term is of no fixed term', R.CodigoEmpresa, R.CodigoFuncContr, T.CodigoTipoContr
FROM Rescisao R
JOIN CausaRescisao C USING (CodigoCausa)
JOIN FuncContrato F USING (CodigoEmpresa, CodigoFuncContr)
JOIN TipoContrato T USING (CodigoTipoContr)
WHERE C.TipoCausa IN (4, 5, 6) AND T.CodigoTipoContrHomolognet = 1;

-- The days of a termination's balance of salary are those that its balance line pays, as its forms print them.
SELECT 'a termination stores other days of balance than it pays', R.CodigoEmpresa, R.CodigoFuncContr, R.Complementar,
       R.DiasSaldoSalario, E.ReferEvento
FROM Rescisao R
JOIN RescisaoEvento E USING (CodigoEmpresa, CodigoFuncContr, Complementar)
JOIN Evento V USING (CodigoEvento)
WHERE V.CodigoEstrut = '05.01.01.01' AND R.DiasSaldoSalario <> E.ReferEvento;

-- An accrual year of a leaver is taken, lost or settled by the termination, which pays what is left of it.
SELECT 'an accrual year of a leaver is still open', A.CodigoEmpresa, A.CodigoFuncContr, A.DataInicial
FROM PeriodoAquis A
JOIN Rescisao R ON R.CodigoEmpresa = A.CodigoEmpresa AND R.CodigoFuncContr = A.CodigoFuncContr AND R.Complementar = 1
WHERE A.SitPeriodo = 1 AND A.DataInicial <= R.DataResc;

-- A receipt's or a termination's alimony and health plan are the sums of their beneficiaries' rows.
WITH Line(Kind, CodigoEmpresa, CodigoFuncContr, Receipt, Amount, Detailed) AS (
  SELECT 'receipt''s ' || iif(V.CodigoEstrut = '97.09.05', 'health plan', 'alimony'), F.CodigoEmpresa,
         F.CodigoFuncContr, F.DataInicialFerias || '/' || F.SeqReciboFerias, F.ValorEvento,
         iif(V.CodigoEstrut = '97.09.05',
             (SELECT total(Valor) FROM CalculoFuncPlanoSaude C
              WHERE C.CodigoEmpresa = F.CodigoEmpresa AND C.CodigoFuncContr = F.CodigoFuncContr
                AND C.CodigoPerCalculo IS NULL AND C.DataInicialFerias = F.DataInicialFerias
                AND C.SeqReciboFerias = F.SeqReciboFerias),
             (SELECT total(ValorPensao) FROM CalculoPensao C
              WHERE C.CodigoEmpresa = F.CodigoEmpresa AND C.CodigoFuncContr = F.CodigoFuncContr
                AND C.CodigoPerCalculo IS NULL AND C.DataInicialFerias = F.DataInicialFerias
                AND coalesce(C.SeqReciboFerias, 1) = F.SeqReciboFerias))
  FROM FeriasEvento F JOIN Evento V USING (CodigoEvento)
  WHERE V.CodigoEstrut IN ('97.09.05', '97.02.02')
  UNION ALL
  SELECT 'termination''s ' || iif(V.CodigoEstrut = '97.09.02', 'health plan', 'alimony'), E.CodigoEmpresa,
         E.CodigoFuncContr, E.Complementar, E.ValorEvento,
         iif(V.CodigoEstrut = '97.09.02',
             (SELECT total(Valor) FROM CalculoFuncPlanoSaude C
              WHERE C.CodigoEmpresa = E.CodigoEmpresa AND C.CodigoFuncContr = E.CodigoFuncContr
                AND C.CodigoPerCalculo IS NULL AND C.Complementar = E.Complementar),
             (SELECT total(ValorPensao) FROM CalculoPensao C
              WHERE C.CodigoEmpresa = E.CodigoEmpresa AND C.CodigoFuncContr = E.CodigoFuncContr
                AND C.CodigoPerCalculo IS NULL AND C.Complementar = E.Complementar
                AND C.CodigoEstrut = V.CodigoEstrut))
  FROM RescisaoEvento E JOIN Evento V USING (CodigoEvento)
  WHERE V.CodigoEstrut IN ('97.09.02', '97.02.01', '97.02.03', '97.02.05', '97.02.06'))
SELECT 'beneficiaries'' rows do not add up to their line', Line.*
FROM Line
WHERE abs(Amount - Detailed) > 0.001;

-- The demo holds a termination of each kind of cause, and the shapes that the statements print: a teacher's,
-- alimony and health plan, averages, a notice worked, a maternity leave and vacations overdue.
WITH Shape(Name, Found) AS (
  SELECT 'cause of kind ' || K.value,
         EXISTS (SELECT 1 FROM Rescisao JOIN CausaRescisao USING (CodigoCausa) WHERE TipoCausa = K.value)
  FROM json_each('[1, 2, 3, 4, 5, 6, 7]') K
  UNION ALL
  SELECT 'indemnified notice', EXISTS (SELECT 1 FROM Rescisao JOIN CausaRescisao USING (CodigoCausa)
                                       WHERE TipoCausa = 1 AND AvisoPrevio = 2)
  UNION ALL
  SELECT 'teacher', EXISTS (SELECT 1 FROM Rescisao JOIN FuncContrato USING (CodigoEmpresa, CodigoFuncContr)
                            WHERE FormaCalculo = 2)
  UNION ALL
  SELECT 'alimony and health plan', EXISTS (SELECT 1 FROM RescisaoEvento E JOIN Evento USING (CodigoEvento)
                                            WHERE CodigoEstrut = '97.02.01'
                                              AND EXISTS (SELECT 1 FROM RescisaoEvento H JOIN Evento V USING (CodigoEvento)
                                                          WHERE V.CodigoEstrut = '97.09.02'
                                                            AND H.CodigoEmpresa = E.CodigoEmpresa
                                                            AND H.CodigoFuncContr = E.CodigoFuncContr))
  UNION ALL
  SELECT 'averages', EXISTS (SELECT 1 FROM RescisaoEvento JOIN Evento USING (CodigoEvento)
                             WHERE CodigoEstrut GLOB '05.*.07.01' AND ValorEvento > 0)
  UNION ALL
  SELECT 'notice worked', EXISTS (SELECT 1 FROM Rescisao JOIN CausaRescisao USING (CodigoCausa)
                                  WHERE TipoCausa = 1 AND AvisoPrevio IN (1, 4) AND DiasAvisoTrab > 0)
  UNION ALL
  SELECT 'the 13th of a maternity leave',
         EXISTS (SELECT 1 FROM RescisaoEvento JOIN Evento USING (CodigoEvento) WHERE CodigoEstrut = '05.15.01.01')
  UNION ALL
  SELECT 'vacations overdue, in double past their concession',
         EXISTS (SELECT 1 FROM RescisaoEvento JOIN Evento USING (CodigoEvento) WHERE CodigoEstrut = '05.10.02.01'))
SELECT 'the demo lacks a termination of this shape', Name FROM Shape WHERE NOT Found;

-- A teacher's timetable of a weekday lasts as long as that day's lessons.
SELECT 'a teacher''s timetable differs from the lessons of its day', E.CodigoEmpresa, E.CodigoFuncContr, E.DiaSemana
FROM FuncEscalaProfDet E
LEFT JOIN HorarioDetalhe D ON D.CodigoHorario = E.CodigoHorario
GROUP BY E.CodigoEmpresa, E.CodigoFuncContr, E.CodigoProfTipoAula, E.DataInicial, E.DiaSemana
HAVING coalesce(sum(D.HoraSaida - D.HoraEntrada), -1) <> max(E.QtdeHoraDiurna + E.QtdeHoraNoturna);

-- A debit is one guide's: the month's payroll's (kind 1) or a complementary payroll's (kind 5), never both, as the
-- guides' receipt names each debit by the kind of its shares.
SELECT 'an FGTS debit holds the deposits of two guides', CodigoEmpresa, ChaveDebitoFGTS
FROM DebitoFGTSFunc
GROUP BY CodigoEmpresa, ChaveDebitoFGTS
HAVING count(DISTINCT CASE WHEN TipoFGTS IN (1, 5) THEN TipoFGTS END) > 1;

-- Each deposit is collected once: a company's shares of a month's FGTS debits are what their guides collect and what
-- the termination guides collect of that month, the month before's when a guide takes it, and its own (a supplement's
-- month is that of the payroll that pays it). Each contract's deposits of a month are the FGTS events that its payrolls
-- of that competence stored, the month's pay and the 13th salary apart.
WITH Shares AS (
  SELECT D.CodigoEmpresa, D.DataLctoCtr AS Compet, total(F.ValorDevido + F.ValorAdicDevido) AS Due
  FROM DebitoFGTS D
  JOIN DebitoFGTSFunc F USING (CodigoEmpresa, ChaveDebitoFGTS)
  GROUP BY 1, 2),
Collected AS (
  SELECT CodigoEmpresa, DataLctoCtr AS Compet, ValorDebito AS Amount FROM DebitoFGTS
  UNION ALL
  SELECT CodigoEmpresa, date(DataResc, 'start of month', '-1 month'), ValorMesAnt FROM Rescisao
  UNION ALL
  SELECT R.CodigoEmpresa,
         iif(R.Complementar > 1, (SELECT P.Compet FROM PeriodoCalculo P
                                  WHERE P.CodigoEmpresa = R.CodigoEmpresa AND P.CodigoPerCalculo = R.CodigoPerCalculo),
             date(R.DataResc, 'start of month')),
         R.ValorMes + R.ValorInden
  FROM Rescisao R)
SELECT 'a month''s FGTS deposits are not collected once, by its guides or the termination guides', S.*, total(C.Amount)
FROM Shares S
LEFT JOIN Collected C USING (CodigoEmpresa, Compet)
GROUP BY S.CodigoEmpresa, S.Compet
HAVING abs(S.Due - total(C.Amount)) > 0.005;

WITH Stored AS (
  SELECT C.CodigoEmpresa, C.CodigoFuncContr, P.Compet, E.CodigoEstrut = '98.01.01' AS Monthly, total(C.ValorEvento) AS Fgts
  FROM CalculoEvento C
  JOIN PeriodoCalculo P USING (CodigoEmpresa, CodigoPerCalculo)
  JOIN Evento E USING (CodigoEvento)
  WHERE E.CodigoEstrut IN ('98.01.01', '98.01.04')
  GROUP BY 1, 2, 3, 4),
Deposited AS (
  SELECT F.CodigoEmpresa, F.CodigoFuncContr, D.DataLctoCtr AS Compet, F.TipoFGTS IN (1, 5) AS Monthly,
         total(F.ValorDevido) AS Fgts
  FROM DebitoFGTSFunc F
  JOIN DebitoFGTS D USING (CodigoEmpresa, ChaveDebitoFGTS)
  GROUP BY 1, 2, 3, 4)
SELECT 'the FGTS deposits are not the stored FGTS events', S.*, D.Fgts
FROM Stored S
LEFT JOIN Deposited D USING (CodigoEmpresa, CodigoFuncContr, Compet, Monthly)
WHERE abs(S.Fgts - coalesce(D.Fgts, 0)) > 0.005;

-- A termination's guide collects the deposits that its month's payroll made for the leaver, and shows that of the
-- notice paid in lieu apart: it has one exactly when the termination pays such a notice. A supplement's month is that
-- of the payroll that pays it.
SELECT 'a termination guide''s deposits are not those of its month and its notice', R.CodigoEmpresa, R.CodigoFuncContr
FROM Rescisao R
WHERE abs(R.ValorMes + R.ValorInden
          - (SELECT total(F.ValorDevido) FROM DebitoFGTSFunc F JOIN DebitoFGTS D USING (CodigoEmpresa, ChaveDebitoFGTS)
             WHERE F.CodigoEmpresa = R.CodigoEmpresa AND F.CodigoFuncContr = R.CodigoFuncContr
               AND D.DataLctoCtr = iif(R.Complementar > 1,
                                       (SELECT P.Compet FROM PeriodoCalculo P WHERE P.CodigoEmpresa = R.CodigoEmpresa
                                        AND P.CodigoPerCalculo = R.CodigoPerCalculo),
                                       date(R.DataResc, 'start of month')))) > 0.005
   OR (R.ValorInden > 0) <> EXISTS (SELECT 1 FROM RescisaoEvento E JOIN Evento V USING (CodigoEvento)
                                   WHERE E.CodigoEmpresa = R.CodigoEmpresa AND E.CodigoFuncContr = R.CodigoFuncContr
                                     AND E.Complementar = R.Complementar AND V.CodigoEstrut GLOB '05.02.*'
                                     AND V.IncideFGTS = 1 AND E.ValorEvento > 0);

-- A punch falls in a period on the clock, while the contract lasts, and not on a day of leave or of a vacation's rest.
SELECT 'a punch is off the clock, outside the contract or on a day away', B.*
FROM BatidaPonto B
JOIN FuncContrato F USING (CodigoEmpresa, CodigoFuncContr)
WHERE NOT EXISTS (SELECT 1 FROM ControlePontoDet C
                  WHERE C.CodigoEmpresa = B.CodigoEmpresa AND C.CodigoFuncContr = B.CodigoFuncContr
                    AND B.Data BETWEEN C.DataInicial AND coalesce(C.DataFinal, B.Data))
   OR B.Data < F.DataAdm OR B.Data > coalesce(F.DataDem, B.Data)
   OR EXISTS (SELECT 1 FROM Afastamento A
              WHERE A.CodigoEmpresa = B.CodigoEmpresa AND A.CodigoFuncContr = B.CodigoFuncContr
                AND B.Data BETWEEN A.DataAfast AND coalesce(A.DataTermino, B.Data))
   OR EXISTS (SELECT 1 FROM ReciboFerias R
              WHERE R.CodigoEmpresa = B.CodigoEmpresa AND R.CodigoFuncContr = B.CodigoFuncContr
                AND R.SeqReciboFerias = 1 AND B.Data BETWEEN R.DataInicialFerias AND R.DataFinalFerias
                AND R.DiasAbono = 0);

-- A day on the clock bears at most two hours of overtime (art. 59): its first punch to its last spans the day's
-- timetable, the two minutes early or late that the clock tolerates at either end, and no more than 120 minutes.
SELECT 'a day on the clock bears more than two hours of overtime', B.CodigoEmpresa, B.CodigoFuncContr, B.Data,
       max(B.HoraBatida) - min(B.HoraBatida)
FROM BatidaPonto B
JOIN FuncEscala S ON S.CodigoEmpresa = B.CodigoEmpresa AND S.CodigoFuncContr = B.CodigoFuncContr
                 AND S.DataInicial = (SELECT max(DataInicial) FROM FuncEscala
                                      WHERE CodigoEmpresa = B.CodigoEmpresa AND CodigoFuncContr = B.CodigoFuncContr
                                        AND DataInicial <= B.Data)
JOIN EscalaDetalhe D ON D.CodigoEscala = S.CodigoEscala AND D.Seq = (strftime('%w', B.Data) + 6) % 7 + 1
JOIN HorarioDetalhe First ON First.CodigoHorario = D.CodigoHorario AND First.Seq = 1
JOIN HorarioDetalhe Last ON Last.CodigoHorario = D.CodigoHorario
                        AND Last.Seq = (SELECT max(Seq) FROM HorarioDetalhe WHERE CodigoHorario = D.CodigoHorario)
GROUP BY B.CodigoEmpresa, B.CodigoFuncContr, B.Data
HAVING max(B.HoraBatida) - min(B.HoraBatida)
       > Last.HoraSaida + iif(Last.HoraSaida < First.HoraEntrada, 1440, 0) - First.HoraEntrada + 2 + 2 + 120;

-- The income tax withheld is paid in one DARF per company, code and month of payment, due on the 20th of the next
-- month or on the last working day before it, the head office's holidays aside. Employees pay under 0561-07 what their calculations withheld, dated as
-- paid: a termination on its own payment date, a vacation by its receipt (sequence 1, and 2 when its third is paid
-- apart); directors and self-employed workers, whose work has no employment bond, under 0588-06; other companies under
-- their payments' codes.
SELECT 'a DARF of withheld income tax is not due on the 20th of the next month, or on the working day before', *
FROM DebitoFederal
WHERE ChaveOrigem LIKE 'PYX-IRRF(%'
  AND (DataVencimento > date(DataLctoCtr, '+1 month', '+19 days')
       OR strftime('%w', DataVencimento) IN ('0', '6')
       OR DataVencimento IN (SELECT Data FROM VFeriadoEstab H
                             WHERE H.CodigoEmpresa = DebitoFederal.CodigoEmpresa
                               AND H.CodigoEstab = DebitoFederal.CodigoEstab)
       OR EXISTS (SELECT 1 FROM Calendario
                  WHERE Data > DataVencimento AND Data <= date(DataLctoCtr, '+1 month', '+19 days')
                    AND strftime('%w', Data) NOT IN ('0', '6')
                    AND Data NOT IN (SELECT Data FROM VFeriadoEstab H
                                     WHERE H.CodigoEmpresa = DebitoFederal.CodigoEmpresa
                                       AND H.CodigoEstab = DebitoFederal.CodigoEstab)));

-- A director, with FGTS or without, bears the employer's rate of a director on the month and on the 13th salary alike,
-- and neither the employees' employer part, RAT nor other entities.
SELECT 'a director''s tax row bears an employee''s employer parts', I.CodigoEmpresa, I.CodigoPerCalculo,
       I.CodigoFuncContr
FROM ImpostoCalculo I
JOIN FuncContrato F USING (CodigoEmpresa, CodigoFuncContr)
WHERE F.CategESocial IN (721, 722)
  AND (I.INSSParteEmp <> 0 OR I.INSSParteSAT <> 0 OR I.AcresFAP <> 0 OR I.INSSParteTerc <> 0);

-- A payroll's guide declares its directors' pay apart from the employees', also where the employer bears no rate on it,
-- with a 13th's advance paid in the month.
WITH Director AS (
  SELECT I.CodigoEmpresa, I.CodigoEstab, I.CodigoOutEmp, P.Compet,
         total(iif(P.CodigoTipoCalc = 1, I.BaseINSSEmp, I.BaseINSS13Emp)) AS Pay
  FROM ImpostoCalculo I
  JOIN PeriodoCalculo P USING (CodigoEmpresa, CodigoPerCalculo)
  JOIN FuncContrato F USING (CodigoEmpresa, CodigoFuncContr)
  JOIN TipoContrato T ON T.CodigoTipoContr = F.CodigoTipoContr
  WHERE T.TipoContr IN ('04', '08') AND P.CodigoTipoCalc IN (1, 20)
  GROUP BY 1, 2, 3, 4)
SELECT 'a guide does not declare its directors'' pay apart', G.ChaveDebitoGPS, G.CodigoEmpresa, G.DataLctoCtr,
       G.ValorSalContribDir, D.Pay
FROM DebitoGPS G
LEFT JOIN Director D ON D.CodigoEmpresa = G.CodigoEmpresa AND D.CodigoEstab = G.CodigoEstab
  AND D.CodigoOutEmp IS G.CodigoOutEmp AND D.Compet = G.DataLctoCtr
WHERE G.TipoGPS = 1 AND abs(G.ValorSalContribDir - coalesce(D.Pay, 0)) > 0.005;

-- What the insured pay by booklet is due on the 15th of the month after the competence, or on the next working day.
WITH Booklet AS (
  SELECT Compet, DataVencimento FROM CarneContribFunc UNION ALL SELECT Compet, DataVencimento FROM CarneContribTerc)
SELECT 'a booklet is not due on the 15th, or on the next working day', Compet, DataVencimento
FROM Booklet
WHERE DataVencimento IS NULL OR DataVencimento < date(Compet, '+1 month', '+14 days')
   OR strftime('%w', DataVencimento) IN ('0', '6') OR DataVencimento IN (SELECT Data FROM Feriado)
   OR EXISTS (SELECT 1 FROM Calendario
              WHERE Data >= date(Compet, '+1 month', '+14 days') AND Data < DataVencimento
                AND strftime('%w', Data) NOT IN ('0', '6') AND Data NOT IN (SELECT Data FROM Feriado));

-- A payroll's guide collects under the code of its employer: a household's 1600, a company's of the simplified regime
-- 2003, any other company's 2100.
SELECT 'a guide does not collect under its employer''s code', G.ChaveDebitoGPS, G.CodigoEmpresa, G.DataLctoCtr,
       G.CodigoImposto
FROM DebitoGPS G
JOIN Estab E USING (CodigoEmpresa, CodigoEstab)
WHERE G.TipoGPS IN (1, 2, 6)
  AND G.CodigoImposto IS NOT CASE
        WHEN E.TipoInscr = 1 THEN 1600
        WHEN EXISTS (SELECT 1 FROM VCfgEmpresaOpcao O
                     WHERE O.CodigoEmpresa = G.CodigoEmpresa AND O.SimplesNacional
                       AND O.DataOpcao <= date(G.DataLctoCtr, '+1 month', '-1 day')
                       AND coalesce(O.DataFimOpcao, '9999-12-31') >= date(G.DataLctoCtr, '+1 month', '-1 day'))
          THEN 2003
        ELSE 2100 END;

-- A social-security guide is due on the 20th of the month after its competence, a household employer's month on the
-- 7th, and the 13th salary's on 20 December; a day without banking brings it forward to the last working day before.
WITH Guide AS (
  SELECT G.*, CASE WHEN G.TipoGPS IN (2, 6) THEN date(G.DataLctoCtr, 'start of year', '+11 months', '+19 days')
                   WHEN E.TipoInscr = 1 THEN date(G.DataLctoCtr, '+1 month', '+6 days')
                   ELSE date(G.DataLctoCtr, '+1 month', '+19 days') END AS Nominal
  FROM DebitoGPS G
  LEFT JOIN Estab E USING (CodigoEmpresa, CodigoEstab))
SELECT 'a GPS is not due on its day, or on the working day before it', ChaveDebitoGPS, CodigoEmpresa, TipoGPS,
       DataLctoCtr, DataVencimento
FROM Guide
WHERE DataVencimento IS NULL OR DataVencimento > Nominal
   OR strftime('%w', DataVencimento) IN ('0', '6') OR DataVencimento IN (SELECT Data FROM Feriado)
   OR EXISTS (SELECT 1 FROM Calendario
              WHERE Data > DataVencimento AND Data <= Nominal
                AND strftime('%w', Data) NOT IN ('0', '6') AND Data NOT IN (SELECT Data FROM Feriado));

-- The members' dues deducted in a month are owed to the union by the 10th of the next, the employer's own contribution
-- by 31 January; a day without banking brings either forward to the last working day before it.
WITH Debit AS (
  SELECT *, iif(TipoDebito = 1, date(DataLctoCtr, 'start of year', '+30 days'), date(DataFinal, '+10 days')) AS Nominal
  FROM DebitoSindical)
SELECT 'a union debit is not due on its day, or on the working day before it', CodigoEmpresa, CodigoEstab, TipoDebito,
       CodigoSind, DataLctoCtr, DataVencimento
FROM Debit
WHERE DataVencimento IS NULL OR DataVencimento > Nominal
   OR strftime('%w', DataVencimento) IN ('0', '6') OR DataVencimento IN (SELECT Data FROM Feriado)
   OR EXISTS (SELECT 1 FROM Calendario
              WHERE Data > DataVencimento AND Data <= Nominal
                AND strftime('%w', Data) NOT IN ('0', '6') AND Data NOT IN (SELECT Data FROM Feriado));

WITH Payroll AS (
  SELECT C.CodigoEmpresa, iif(T.TipoContr IN ('04', '08'), 588, 561) AS Code,
         coalesce((SELECT min(DataPgtoResc) FROM Rescisao R
                   WHERE R.CodigoEmpresa = C.CodigoEmpresa AND R.CodigoFuncContr = C.CodigoFuncContr
                     AND R.CodigoPerCalculo = C.CodigoPerCalculo),
                  F.DataPgtoFolha, P.DataPgto) AS Paid, C.ValorEvento AS Tax
  FROM CalculoEvento C
  JOIN Evento E USING (CodigoEvento)
  JOIN FuncPerCalculo F USING (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr)
  JOIN PeriodoCalculo P USING (CodigoEmpresa, CodigoPerCalculo)
  JOIN FuncContrato K USING (CodigoEmpresa, CodigoFuncContr)
  JOIN TipoContrato T ON T.CodigoTipoContr = K.CodigoTipoContr
  WHERE E.CodigoEstrut IN ('98.03.01', '98.03.03')
  UNION ALL
  SELECT R.CodigoEmpresa, 561, R.DataPgto, V.ValorEvento
  FROM ReciboFerias R
  JOIN FeriasEvento V USING (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, SeqReciboFerias)
  JOIN Evento E USING (CodigoEvento)
  WHERE E.CodigoEstrut = '98.03.02'
    AND (R.SeqReciboFerias = 1 OR R.SeqReciboFerias = 2 AND NOT EXISTS (
      SELECT 1 FROM ReciboFerias S WHERE (S.CodigoEmpresa, S.CodigoFuncContr, S.DataInicial, S.DataInicialFerias)
        = (R.CodigoEmpresa, R.CodigoFuncContr, R.DataInicial, R.DataInicialFerias) AND S.SeqReciboFerias = 1
        AND S.PagaUmTerco = 1))
  UNION ALL
  SELECT T.CodigoEmpresa, 588, T.DataPgto, S.Valor
  FROM TerceiroPgto T
  JOIN TerceiroPgtoServico S USING (CodigoEmpresa, CodigoTerc, Compet, Seq)
  WHERE S.CodigoServico = 9051
  UNION ALL
  SELECT O.CodigoEmpresa, O.CodigoImpostoIRRF, O.DataPgto, S.IRRetido
  FROM OutraEmpPgto O
  JOIN OutraEmpPgtoServico S USING (CodigoEmpresa, CodigoOutEmp, Compet, Seq)),
Withheld AS (
  SELECT CodigoEmpresa, Code, date(Paid, 'start of month') AS Month, round(total(Tax), 2) AS Amount
  FROM Payroll GROUP BY 1, 2, 3 HAVING Amount > 0),
Owed AS (
  SELECT CodigoEmpresa, CodigoImposto AS Code, DataLctoCtr AS Month, total(ValorDebito) AS Amount
  FROM DebitoFederal WHERE ChaveOrigem LIKE 'PYX-IRRF(%' GROUP BY 1, 2, 3)
SELECT 'a DARF of withheld income tax does not hold what was withheld in its month', CodigoEmpresa, Code, Month,
       W.Amount, O.Amount
FROM Withheld W
FULL JOIN Owed O USING (CodigoEmpresa, Code, Month)
WHERE abs(coalesce(W.Amount, 0) - coalesce(O.Amount, 0)) > 0.005;

-- An accrual year's days taken are its rest (DiasJaPagos) and the days sold (DiasAbono): together no more than a
-- year's 30, and each at least what the year's receipts paid of it. The receipt that a termination keeps of a year
-- due (TipoRecibo 3) is paid, not taken.
SELECT 'an accrual year has taken more than a year, or less than its receipts', A.CodigoEmpresa, A.CodigoFuncContr,
       A.DataInicial, A.DiasJaPagos, A.DiasAbono, R.Rest, R.Sold
FROM PeriodoAquis A
LEFT JOIN (SELECT CodigoEmpresa, CodigoFuncContr, DataInicial, total(DiasFerias) AS Rest, total(DiasAbono) AS Sold
           FROM ReciboFerias WHERE SeqReciboFerias = 1 AND TipoRecibo is not 3 GROUP BY 1, 2, 3) R
  USING (CodigoEmpresa, CodigoFuncContr, DataInicial)
WHERE A.DiasJaPagos + A.DiasAbono > 30 OR A.DiasJaPagos < coalesce(R.Rest, 0) OR A.DiasAbono < coalesce(R.Sold, 0);

-- An accrual year is lost only by what it holds of its leaves by the latest payroll: more than six months of sick or
-- accident benefit, from the day after those that the employer pays, or more than thirty days of paid leave.
SELECT 'an accrual year is lost without the leave that loses it', CodigoEmpresa, CodigoFuncContr, DataInicial,
       total(iif(TipoSit IN (3, 4), Days, 0)) AS Benefit, total(iif(TipoSit = 9, Days, 0)) AS PaidLeave
FROM (SELECT A.CodigoEmpresa, A.CodigoFuncContr, A.DataInicial, S.TipoSit,
             max(0, julianday(min(coalesce(L.DataTermino, M.LastDay), A.DataFinal, M.LastDay))
                      - julianday(max(date(L.DataAfast, '+' || iif(S.TipoSit IN (3, 4), coalesce(L.DiasLicMedica, 0), 0)
                                                        || ' days'), A.DataInicial)) + 1) AS Days
      FROM PeriodoAquis A
      CROSS JOIN (SELECT date(max(Compet), '+1 month', '-1 day') AS LastDay FROM PeriodoCalculo
                  WHERE CodigoTipoCalc = 1) M
      LEFT JOIN Afastamento L ON L.CodigoEmpresa = A.CodigoEmpresa AND L.CodigoFuncContr = A.CodigoFuncContr
      LEFT JOIN Situacao S ON S.CodigoSit = L.CodigoSit
      WHERE A.SitPeriodo = 5)
GROUP BY 1, 2, 3, 4
HAVING Benefit <= 180 AND PaidLeave <= 30;

-- Days of rest are calendar days: a booked vacation spans its days, the days that its union leaves out of it and the
-- days sold that lie within it, and a collective vacation is booked on its own days.
SELECT 'a booked vacation does not span its days', P.CodigoEmpresa, P.CodigoFuncContr, P.InicProgFerias,
       P.FimProgFerias, P.DiasFerias, count(D.Data)
FROM ProgFerias P
LEFT JOIN ProgFeriasDiasDescon D USING (CodigoEmpresa, CodigoFuncContr, DataInicial, SeqReciboFerias, InicProgFerias)
GROUP BY P.CodigoEmpresa, P.CodigoFuncContr, P.DataInicial, P.SeqReciboFerias, P.InicProgFerias
HAVING julianday(P.FimProgFerias) - julianday(P.InicProgFerias) + 1
       <> P.DiasFerias + count(D.Data) + iif(P.DataAbono BETWEEN P.InicProgFerias AND P.FimProgFerias, P.DiasAbono, 0);

SELECT 'a collective vacation is booked on other days than its own', P.CodigoEmpresa, P.CodigoFuncContr,
       C.CodigoFeriasColetivas
FROM ProgFerias P
JOIN FeriasColetivas C USING (CodigoEmpresa, CodigoFeriasColetivas)
WHERE P.InicProgFerias <> C.DataInicialFerias OR P.FimProgFerias <> C.DataFinalFerias OR P.DiasFerias <> C.DiasFerias;

-- A rest does not begin on a Sunday or a holiday, nor in the two days before one. Days sold that open a vacation are
-- worked, and its rest begins after them; their first day, which the receipt prints as the vacation's, may not either.
-- A termination's receipt of a year due (TipoRecibo 3) is no rest: it begins the day after the termination.
WITH Start AS (
  SELECT CodigoEmpresa, CodigoFuncContr, 'received ' || SeqReciboFerias AS Kind, DataInicialFerias AS Day
  FROM ReciboFerias WHERE TipoRecibo is not 3
  UNION ALL
  SELECT CodigoEmpresa, CodigoFuncContr, 'received ' || SeqReciboFerias,
         date(DataInicialFerias, '+' || CAST(DiasAbono AS INTEGER) || ' days')
  FROM ReciboFerias WHERE DataAbono = DataInicialFerias
  UNION ALL
  SELECT CodigoEmpresa, CodigoFuncContr, 'booked', InicProgFerias FROM ProgFerias
  UNION ALL
  SELECT CodigoEmpresa, CodigoFuncContr, 'booked', date(InicProgFerias, '+' || CAST(DiasAbono AS INTEGER) || ' days')
  FROM ProgFerias WHERE DataAbono = InicProgFerias)
SELECT 'a rest begins on a Sunday or a holiday, or in the two days before one', *
FROM Start
WHERE strftime('%w', Day) IN ('0', '5', '6')
   OR EXISTS (SELECT 1 FROM Feriado F WHERE F.Data BETWEEN Day AND date(Day, '+2 days'));

-- None is booked while a leave that loses the year runs.
SELECT 'a rest is booked while a leave that loses the year runs', P.CodigoEmpresa, P.CodigoFuncContr, P.InicProgFerias
FROM ProgFerias P
JOIN Afastamento L USING (CodigoEmpresa, CodigoFuncContr)
JOIN Situacao S ON S.CodigoSit = L.CodigoSit AND S.PerdeFerias = 1
WHERE P.InicProgFerias BETWEEN L.DataAfast AND coalesce(L.DataTermino, '2099-12-31');

-- A vacation is paid, its notice given and the sale of its days asked for on a working day. A termination's receipt
-- of a year due (TipoRecibo 3) is paid with the termination, on its day.
SELECT 'a vacation is paid, noticed or asked to be sold on a weekend or a holiday', CodigoEmpresa, CodigoFuncContr,
       DataInicialFerias, Day
FROM (SELECT CodigoEmpresa, CodigoFuncContr, DataInicialFerias, DataPgto AS Day FROM ReciboFerias
      WHERE TipoRecibo is not 3
      UNION ALL
      SELECT CodigoEmpresa, CodigoFuncContr, DataInicialFerias, DataAviso FROM ReciboFerias
      UNION ALL
      SELECT CodigoEmpresa, CodigoFuncContr, DataInicialFerias, DataSolicAbono FROM ReciboFerias
      UNION ALL
      SELECT CodigoEmpresa, CodigoFuncContr, InicProgFerias, DataPgto FROM ProgFerias)
WHERE strftime('%w', Day) IN ('0', '6') OR Day IN (SELECT Data FROM Feriado);

-- A month's payroll is paid by the 5th of the next month, on a day on which the banks credit it.
SELECT 'a payroll is paid after the 5th of the next month, or on a weekend or a holiday', CodigoEmpresa,
       CodigoPerCalculo, DataPgto
FROM PeriodoCalculo
WHERE CodigoTipoCalc = 1
  AND (DataPgto > date(Compet, '+1 month', '+4 days') OR strftime('%w', DataPgto) IN ('0', '6')
       OR DataPgto IN (SELECT Data FROM Feriado));

-- The days of rest after the concession period, twelve months from the accrual year's end, are stored as doubled; the
-- rest ends the day before the return.
SELECT 'a receipt does not store the days of rest past the concession period', R.CodigoEmpresa, R.CodigoFuncContr,
       R.DataInicialFerias, R.DiasDobroFerias
FROM ReciboFerias R
JOIN PeriodoAquis A USING (CodigoEmpresa, CodigoFuncContr, DataInicial)
WHERE R.DiasDobroFerias <> max(0, min(R.DiasFerias, julianday(R.DataRetornoFerias) - 1
                                                      - julianday(date(A.DataFinal, '+12 months'))));

-- A running employee's accrual year that ended too late for its thirty days to be taken before the payroll's months is
-- taken only by a receipt.
SELECT 'a year is taken without a receipt that could not be taken before the payroll', A.CodigoEmpresa,
       A.CodigoFuncContr, A.DataInicial
FROM PeriodoAquis A
WHERE A.DiasJaPagos > 0 AND date(A.DataFinal, '+30 days') >= (SELECT min(Compet) FROM PeriodoCalculo)
  AND NOT EXISTS (SELECT 1 FROM ReciboFerias R
                  WHERE R.CodigoEmpresa = A.CodigoEmpresa AND R.CodigoFuncContr = A.CodigoFuncContr
                    AND R.DataInicial = A.DataInicial AND R.TipoRecibo is not 3);

-- A month's salary advance is paid by the 20th, on a working day.
SELECT 'a salary advance is paid after the 20th, or on a weekend or a holiday', CodigoEmpresa, CodigoFuncContr, DataVale
FROM Vale
WHERE CodigoTipoVale = 1 AND NumeroDcto LIKE 'AD-%'
  AND (DataVale > date(DataVale, 'start of month', '+19 days') OR strftime('%w', DataVale) IN ('0', '6')
       OR DataVale IN (SELECT Data FROM Feriado));

-- A self-employed worker is paid on a working day.
SELECT 'a self-employed worker is paid on a weekend or a holiday', CodigoEmpresa, CodigoTerc, Compet, Seq, DataPgto
FROM TerceiroPgto
WHERE DataPgto IS NULL OR strftime('%w', DataPgto) IN ('0', '6') OR DataPgto IN (SELECT Data FROM Feriado);

-- Another company's bill is paid on the 15th of the month after its competence, or on the last working day before it.
SELECT 'another company''s bill is not paid on the 15th, or on the working day before it', CodigoEmpresa, CodigoOutEmp,
       Compet, Seq, DataPgto
FROM OutraEmpPgto
WHERE DataPgto IS NULL OR DataPgto > date(Compet, '+1 month', '+14 days')
   OR strftime('%w', DataPgto) IN ('0', '6') OR DataPgto IN (SELECT Data FROM Feriado)
   OR EXISTS (SELECT 1 FROM Calendario
              WHERE Data > DataPgto AND Data <= date(Compet, '+1 month', '+14 days')
                AND strftime('%w', Data) NOT IN ('0', '6') AND Data NOT IN (SELECT Data FROM Feriado));

-- An invoice to a service taker is issued in its month, on a day that is not a Sunday or a holiday of its
-- establishment.
SELECT 'an invoice is issued outside its month, on a Sunday or on a holiday', CodigoEmpresa, CodigoEstab, Compet, Seq,
       DataRcto
FROM Recebimento R
WHERE DataRcto IS NULL OR date(DataRcto, 'start of month') <> Compet OR strftime('%w', DataRcto) = '0'
   OR DataRcto IN (SELECT Data FROM VFeriadoEstab H
                   WHERE H.CodigoEmpresa = R.CodigoEmpresa AND H.CodigoEstab = R.CodigoEstab);

-- Each version of an INSS table holds the bands that its contributions are worked out by.
SELECT 'an INSS table has a version without bands', P.CodigoTabINSS, P.DataInicial
FROM TabelaINSSPer P
WHERE NOT EXISTS (SELECT 1 FROM FaixaINSS F WHERE F.CodigoTabINSS = P.CodigoTabINSS AND F.DataInicial = P.DataInicial);

-- A month's provision balance is the month before's plus the adjustment, the month's provision and the difference on
-- payment, less what was paid; and so for each charge. The 13th salary's year starts afresh in January.
SELECT 'a 13th-salary provision does not carry its balance', P.CodigoEmpresa, P.CodigoFuncContr, P.Compet
FROM Provisao13 P
LEFT JOIN Provisao13 B ON B.CodigoEmpresa = P.CodigoEmpresa AND B.CodigoFuncContr = P.CodigoFuncContr
  AND B.Compet = date(P.Compet, '-1 month') AND strftime('%m', P.Compet) <> '01'
WHERE abs(coalesce(B.Saldo, 0) + P.Ajuste + P.ProvisaoMes + P.DiferPgto - P.Pago - P.Saldo) > 0.001
   OR abs(coalesce(B.SaldoINSS, 0) + P.AjusteINSS + P.INSS + P.DiferPgtoINSS - P.PagoINSS - P.SaldoINSS) > 0.001
   OR abs(coalesce(B.SaldoFGTS, 0) + P.AjusteFGTS + P.FGTS + P.DiferPgtoFGTS - P.PagoFGTS - P.SaldoFGTS) > 0.001
   OR abs(coalesce(B.SaldoPIS, 0) + P.AjustePIS + P.PIS + P.DiferPgtoPIS - P.PagoPIS - P.SaldoPIS) > 0.001;

SELECT 'a vacation provision does not carry its balance', P.CodigoEmpresa, P.CodigoFuncContr, P.DataInicial, P.Compet
FROM ProvisaoFerias P
LEFT JOIN ProvisaoFerias B ON B.CodigoEmpresa = P.CodigoEmpresa AND B.CodigoFuncContr = P.CodigoFuncContr
  AND B.DataInicial = P.DataInicial AND B.Compet = date(P.Compet, '-1 month')
WHERE abs(coalesce(B.Saldo + B.Saldo1Terc, 0) + P.Ajuste + P.Ajuste1Terc + P.ProvisaoMes + P.Mes1Terc + P.DiferPgto
          - P.FeriasPagas - P.FeriasPagas1Terc - P.Saldo - P.Saldo1Terc) > 0.001
   OR abs(coalesce(B.SaldoINSS, 0) + P.AjusteINSS + P.INSS + P.DiferPgtoINSS - P.FeriasPagasINSS - P.SaldoINSS) > 0.001
   OR abs(coalesce(B.SaldoFGTS, 0) + P.AjusteFGTS + P.FGTS + P.DiferPgtoFGTS - P.FeriasPagasFGTS - P.SaldoFGTS) > 0.001
   OR abs(coalesce(B.SaldoPIS, 0) + P.AjustePIS + P.PIS + P.DiferPgtoPIS - P.FeriasPagasPIS - P.SaldoPIS) > 0.001;

-- The 13th salary's final payment leaves no balance: each year that the provisions begin ends at none.
SELECT 'a 13th-salary provision is left in December', P.CodigoEmpresa, P.CodigoFuncContr, P.Compet, P.Saldo
FROM Provisao13 P
WHERE strftime('%m', P.Compet) = '12' AND abs(P.Saldo) + abs(P.SaldoINSS) + abs(P.SaldoFGTS) > 0.001;

-- The parts of a provision by allocation key add up to it, column by column.
SELECT 'a 13th-salary provision is not the sum of its allocated parts', P.CodigoEmpresa, P.CodigoFuncContr, P.Compet
FROM Provisao13 P
JOIN Provisao13Rateio R USING (CodigoEmpresa, CodigoFuncContr, Compet)
GROUP BY P.CodigoEmpresa, P.CodigoFuncContr, P.Compet
HAVING abs(P.ProvisaoMes - total(R.ProvisaoMes)) > 0.001 OR abs(P.INSS - total(R.INSS)) > 0.001
    OR abs(P.FGTS - total(R.FGTS)) > 0.001 OR abs(P.PIS - total(R.PIS)) > 0.001
    OR abs(P.Ajuste - total(R.Ajuste)) > 0.001 OR abs(P.AjusteINSS - total(R.AjusteINSS)) > 0.001
    OR abs(P.AjusteFGTS - total(R.AjusteFGTS)) > 0.001 OR abs(P.AjustePIS - total(R.AjustePIS)) > 0.001
    OR abs(P.DiferPgto - total(R.DiferPgto)) > 0.001 OR abs(P.DiferPgtoINSS - total(R.DiferPgtoINSS)) > 0.001
    OR abs(P.DiferPgtoFGTS - total(R.DiferPgtoFGTS)) > 0.001 OR abs(P.DiferPgtoPIS - total(R.DiferPgtoPIS)) > 0.001;

SELECT 'a vacation provision is not the sum of its allocated parts', P.CodigoEmpresa, P.CodigoFuncContr, P.DataInicial,
       P.Compet
FROM ProvisaoFerias P
JOIN ProvisaoFeriasRateio R USING (CodigoEmpresa, CodigoFuncContr, DataInicial, Compet)
GROUP BY P.CodigoEmpresa, P.CodigoFuncContr, P.DataInicial, P.Compet
HAVING abs(P.ProvisaoMes - total(R.ProvisaoMes)) > 0.001 OR abs(P.Mes1Terc - total(R.Mes1Terc)) > 0.001
    OR abs(P.INSS - total(R.INSS)) > 0.001 OR abs(P.FGTS - total(R.FGTS)) > 0.001 OR abs(P.PIS - total(R.PIS)) > 0.001
    OR abs(P.Ajuste - total(R.Ajuste)) > 0.001 OR abs(P.Ajuste1Terc - total(R.Ajuste1Terc)) > 0.001
    OR abs(P.AjusteINSS - total(R.AjusteINSS)) > 0.001 OR abs(P.AjusteFGTS - total(R.AjusteFGTS)) > 0.001
    OR abs(P.AjustePIS - total(R.AjustePIS)) > 0.001 OR abs(P.DiferPgto - total(R.DiferPgto)) > 0.001
    OR abs(P.DiferPgtoINSS - total(R.DiferPgtoINSS)) > 0.001 OR abs(P.DiferPgtoFGTS - total(R.DiferPgtoFGTS)) > 0.001
    OR abs(P.DiferPgtoPIS - total(R.DiferPgtoPIS)) > 0.001;

SELECT 'a provision has no allocated part', P.CodigoEmpresa, P.CodigoFuncContr, P.Compet
FROM Provisao13 P
WHERE NOT EXISTS (SELECT 1 FROM Provisao13Rateio R WHERE R.CodigoEmpresa = P.CodigoEmpresa
                    AND R.CodigoFuncContr = P.CodigoFuncContr AND R.Compet = P.Compet);

-- A cheque pays the net of the payslip that it names, or, issued on a termination's day of payment, the net of the
-- termination that paid that payslip.
SELECT 'a cheque does not pay the net of the payslip or termination it names, or pays one not paid by cheque', C.*
FROM Cheque C
LEFT JOIN Rescisao R ON R.CodigoEmpresa = C.CodigoEmpresa AND R.CodigoPerCalculo = C.CodigoPerCalculo
  AND R.CodigoFuncContr = C.CodigoFuncContr AND R.Complementar = 1 AND R.DataPgtoResc = C.DataEmissao
LEFT JOIN RescisaoEvento T ON T.CodigoEmpresa = R.CodigoEmpresa AND T.CodigoFuncContr = R.CodigoFuncContr
  AND T.Complementar = R.Complementar AND T.CodigoEvento = 5020
LEFT JOIN CalculoEvento E ON E.CodigoEmpresa = C.CodigoEmpresa AND E.CodigoPerCalculo = C.CodigoPerCalculo
  AND E.CodigoFuncContr = C.CodigoFuncContr AND E.CodigoEvento = 5020
JOIN FuncContrato F ON F.CodigoEmpresa = C.CodigoEmpresa AND F.CodigoFuncContr = C.CodigoFuncContr
WHERE C.CodigoPerCalculo IS NOT NULL
  AND (coalesce(T.ValorEvento, E.ValorEvento) IS NULL
       OR abs(coalesce(T.ValorEvento, E.ValorEvento) - C.ValorCheque) > 0.001 OR F.ModoPgto <> 2);

-- A vacation of an employee paid by cheque is paid by cheques of no period, issued on the day on which its receipt is
-- paid, for the net of its first receipt and of a third paid apart (instalments are shares of the first).
WITH Paid AS (
  SELECT R.CodigoEmpresa, R.CodigoFuncContr, R.DataPgto AS Day, E.ValorEvento AS Net
  FROM ReciboFerias R
  JOIN FeriasEvento E USING (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, SeqReciboFerias)
  JOIN FuncContrato F USING (CodigoEmpresa, CodigoFuncContr)
  WHERE F.ModoPgto = 2 AND E.CodigoEvento = 5020 AND E.ValorEvento > 0
    AND (R.SeqReciboFerias = 1 OR EXISTS (
      SELECT 1 FROM ReciboFerias First WHERE First.CodigoEmpresa = R.CodigoEmpresa
        AND First.CodigoFuncContr = R.CodigoFuncContr AND First.DataInicial = R.DataInicial
        AND First.DataInicialFerias = R.DataInicialFerias AND First.SeqReciboFerias = 1 AND First.PagaUmTerco = 0))
  UNION ALL
  SELECT CodigoEmpresa, CodigoFuncContr, DataEmissao, -ValorCheque FROM Cheque WHERE CodigoPerCalculo IS NULL)
SELECT 'a vacation paid by cheque has no cheque of its net, or a cheque of no period pays no vacation', CodigoEmpresa,
       CodigoFuncContr, Day, round(total(Net), 2)
FROM Paid
GROUP BY CodigoEmpresa, CodigoFuncContr, Day
HAVING abs(total(Net)) > 0.001;

-- Every hire since 05/10/1988 with FGTS opted for it at its hire; directors without FGTS and interns have no option.
SELECT 'a contract with FGTS has no option date, or one that is not its hire', C.CodigoEmpresa, C.CodigoFuncContr
FROM FuncContrato C
WHERE C.CategESocial NOT IN (722, 901) AND (C.DataOpcaoFGTS IS NULL OR C.DataOpcaoFGTS < C.DataAdm
                                             OR C.DataAdm >= '1988-10-05' AND C.DataOpcaoFGTS <> C.DataAdm)
   OR C.CategESocial IN (722, 901) AND C.DataOpcaoFGTS IS NOT NULL;

SELECT 'a pension''s beneficiary bears the name of its payer', P.CodigoEmpresa, P.CodigoFuncContr, P.CodigoBenef
FROM PensaoJud P
JOIN FuncContrato C ON C.CodigoEmpresa = P.CodigoEmpresa AND C.CodigoFuncContr = P.CodigoFuncContr
JOIN FuncPessoa F ON F.CodigoFuncPessoa = C.CodigoFuncPessoa
WHERE P.NomeBenef = F.NomeFunc;

SELECT 'a cheque is not payable to the civil name of its employee', C.*
FROM Cheque C
JOIN FuncContrato F ON F.CodigoEmpresa = C.CodigoEmpresa AND F.CodigoFuncContr = C.CodigoFuncContr
JOIN FuncPessoa P ON P.CodigoFuncPessoa = F.CodigoFuncPessoa
WHERE C.Nominal IS NOT P.NomeFunc;

-- The payslips' and vacations' cheques of an account are numbered in the order of their issue.
SELECT 'a cheque is numbered after one issued later', A.CodigoEmpresa, A.NumeroCheque, A.DataEmissao
FROM Cheque A
JOIN Cheque B ON B.CodigoEmpresa = A.CodigoEmpresa AND B.CodigoBanco = A.CodigoBanco
  AND B.NumeroAgencia = A.NumeroAgencia AND B.NumeroConta = A.NumeroConta
WHERE A.NumeroCheque BETWEEN 850000 AND 859999 AND B.NumeroCheque BETWEEN 850000 AND 859999
  AND A.NumeroCheque > B.NumeroCheque AND A.DataEmissao < B.DataEmissao;

-- A 13th salary's payslips are paid as a month's are.
SELECT 'a payslip paid by cheque has no cheque', P.CodigoEmpresa, P.CodigoPerCalculo, P.CodigoFuncContr
FROM FuncPerCalculo P
JOIN PeriodoCalculo USING (CodigoEmpresa, CodigoPerCalculo)
JOIN FuncContrato F USING (CodigoEmpresa, CodigoFuncContr)
JOIN CalculoEvento E USING (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr)
WHERE CodigoTipoCalc IN (1, 20, 21) AND F.ModoPgto = 2 AND E.CodigoEvento = 5020 AND E.ValorEvento > 0
  AND NOT EXISTS (SELECT 1 FROM Cheque C WHERE C.CodigoEmpresa = P.CodigoEmpresa
                    AND C.CodigoPerCalculo = P.CodigoPerCalculo AND C.CodigoFuncContr = P.CodigoFuncContr);

SELECT 'a loan''s instalments do not add up to it', V.CodigoEmpresa, V.CodigoFuncContr, V.DataVale, V.Seq
FROM Vale V
JOIN ValeParcela P USING (CodigoEmpresa, CodigoFuncContr, DataVale, Seq)
WHERE V.CodigoTipoVale IN (2, 3)
GROUP BY V.CodigoEmpresa, V.CodigoFuncContr, V.DataVale, V.Seq
HAVING abs(V.ValorLiquido - total(P.ValorParcela)) > 0.001 OR count(*) <> V.NumeroParcela;

SELECT 'a payslip does not take back the loans'' instalments of its month', P.CodigoEmpresa, P.CodigoPerCalculo,
       P.CodigoFuncContr
FROM (SELECT V.CodigoEmpresa, R.CodigoPerCalculo, V.CodigoFuncContr, total(V.ValorParcela) AS Due
      FROM ValeParcela V
      JOIN Vale L USING (CodigoEmpresa, CodigoFuncContr, DataVale, Seq)
      JOIN PeriodoCalculo R ON R.CodigoEmpresa = V.CodigoEmpresa AND R.Compet = V.Compet AND R.CodigoTipoCalc = 1
      JOIN FuncPerCalculo F ON F.CodigoEmpresa = R.CodigoEmpresa AND F.CodigoPerCalculo = R.CodigoPerCalculo
        AND F.CodigoFuncContr = V.CodigoFuncContr
      WHERE L.CodigoTipoVale IN (2, 3)
      GROUP BY 1, 2, 3) P
LEFT JOIN CalculoEvento E ON E.CodigoEmpresa = P.CodigoEmpresa AND E.CodigoPerCalculo = P.CodigoPerCalculo
  AND E.CodigoFuncContr = P.CodigoFuncContr
  AND E.CodigoEvento = (SELECT CodigoEvento FROM Evento WHERE CodigoEstrut = '97.03.04')
WHERE E.ValorEvento IS NULL OR abs(E.ValorEvento - P.Due) > 0.001;

-- The prepared RAIS return: every link under an establishment of its year, paid in the year's months, its 13th salary
-- and a dismissal's notice and vacations in lieu what the year's payrolls paid it.
-- The return declares no intern, nor a director for whom the company does not deposit FGTS.
SELECT 'a RAIS link is an intern or a director without FGTS', L.AnoBase, L.CodigoEmpresa, L.CodigoFuncContr
FROM RaisReg2 L
JOIN FuncContrato C USING (CodigoEmpresa, CodigoFuncContr)
WHERE C.CategESocial IN (722, 901);

-- The contract types agree with the return, since the PIS bonus takes those that it declares: no link is of a type
-- that the return leaves out, and every contract of the year of a type that it declares is one of its links.
SELECT 'a RAIS link is of a contract type that the return leaves out', L.AnoBase, L.CodigoEmpresa, L.CodigoFuncContr
FROM RaisReg2 L
JOIN FuncContrato C USING (CodigoEmpresa, CodigoFuncContr)
JOIN TipoContrato T ON T.CodigoTipoContr = C.CodigoTipoContr
WHERE T.ConstaRais = 0;

SELECT 'the RAIS return leaves out a contract of a type that it declares', Y.AnoBase, C.CodigoEmpresa, C.CodigoFuncContr
FROM (SELECT DISTINCT AnoBase, CodigoEmpresa FROM RaisReg1) Y
JOIN FuncContrato C ON C.CodigoEmpresa = Y.CodigoEmpresa
JOIN TipoContrato T ON T.CodigoTipoContr = C.CodigoTipoContr
WHERE T.ConstaRais = 1 AND C.DataAdm <= Y.AnoBase || '-12-31'
  AND (C.DataDem IS NULL OR C.DataDem >= Y.AnoBase || '-01-01')
  AND NOT EXISTS (SELECT 1 FROM RaisReg2 L WHERE L.AnoBase = Y.AnoBase AND L.CodigoEmpresa = C.CodigoEmpresa
                    AND L.CodigoFuncContr = C.CodigoFuncContr);

SELECT 'a RAIS link has no establishment', L.AnoBase, L.CodigoEmpresa, L.CodigoFuncContr
FROM RaisReg2 L
LEFT JOIN RaisReg1 E USING (AnoBase, CodigoEmpresa, InscrEstab, PrefixoEstab)
WHERE E.NomeEstab IS NULL;

-- The 13th salary's tax row recovers what its lines of a maternity leave's months paid, salary and averages; those
-- lines hold a twelfth for each month of the year with 15 days of the leave or more; its guide deducts what its rows
-- recover.
WITH RECURSIVE Month(N) AS (SELECT 0 UNION ALL SELECT N + 1 FROM Month WHERE N < 11),
Line AS (
  SELECT C.CodigoEmpresa, C.CodigoPerCalculo, C.CodigoFuncContr,
         total(C.ReferEvento * (E.CodigoEstrut IN ('04.02.01.01', '04.05.01.01'))) AS Earned,
         total(C.ReferEvento * (E.CodigoEstrut = '04.05.01.01')) AS OfLeave,
         total(C.ValorEvento * (E.CodigoEstrut GLOB '04.05.*')) AS Recovered
  FROM CalculoEvento C
  JOIN Evento E USING (CodigoEvento)
  WHERE E.CodigoEstrut GLOB '04.0[25].*'
  GROUP BY 1, 2, 3),
Row AS (
  SELECT I.*, P.Compet, coalesce(L.Earned, 0) AS Earned, coalesce(L.OfLeave, 0) AS OfLeave,
         coalesce(L.Recovered, 0) AS Recovered,
         (SELECT count(*) FROM Month M
          WHERE (SELECT total(max(0, julianday(min(coalesce(A.DataTermino, '9999-12-31'),
                                                   date(P.Compet, 'start of year', M.N || ' months', '+1 month', '-1 day')))
                                    - julianday(max(A.DataAfast, date(P.Compet, 'start of year', M.N || ' months'))) + 1))
                 FROM Afastamento A
                 WHERE A.CodigoEmpresa = I.CodigoEmpresa AND A.CodigoFuncContr = I.CodigoFuncContr
                   AND A.CodigoSit = 6) >= 15) AS OnLeave
  FROM ImpostoCalculo I
  JOIN PeriodoCalculo P USING (CodigoEmpresa, CodigoPerCalculo)
  LEFT JOIN Line L USING (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr)
  WHERE P.CodigoTipoCalc = 21)
SELECT 'a 13th salary does not recover the twelfths of a maternity leave', CodigoEmpresa, CodigoFuncContr, Deducao,
       OnLeave, OfLeave
FROM Row
WHERE abs(Deducao - Recovered) > 0.005 OR OfLeave <> min(OnLeave, Earned)
UNION ALL
SELECT 'a 13th salary''s guide does not deduct what its tax rows recover', D.CodigoEmpresa, D.CodigoEstab,
       D.ValorDeducao, NULL, NULL
FROM DebitoGPS D
WHERE D.TipoGPS = 2 AND abs(D.ValorDeducao - (
  SELECT total(I.Deducao) FROM ImpostoCalculo I JOIN PeriodoCalculo P USING (CodigoEmpresa, CodigoPerCalculo)
  WHERE I.CodigoEmpresa = D.CodigoEmpresa AND I.CodigoEstab = D.CodigoEstab AND P.CodigoTipoCalc = 21
    AND P.Compet = D.DataLctoCtr)) > 0.005;

-- A self-employed worker's income statement declares as taxable what the income tax of their payments is based on:
-- all of a service, a tenth of a freight (which withholds SEST and SENAT), the rest of it as exempt.
WITH Paid AS (
  SELECT CodigoEmpresa, CodigoTerc, round(total(ValorBruto * iif(ValorSestSenat > 0, 0.1, 1)), 2) AS Taxable,
         round(total(ValorBruto * iif(ValorSestSenat > 0, 0.9, 0)), 2) AS Exempt
  FROM VTerceiroPgto
  WHERE DataPgto BETWEEN '2026-01-01' AND '2026-12-31'
  GROUP BY 1, 2),
Stated AS (
  SELECT CodigoEmpresa, CodigoTerc, total(ValorRendimento) FILTER (WHERE CampoInforme = 1) AS Taxable,
         total(ValorRendimento) FILTER (WHERE CampoInforme = 3) AS Exempt
  FROM InformeRendimentoOutRend
  WHERE CodigoTerc IS NOT NULL AND DataPgto BETWEEN '2026-01-01' AND '2026-12-31'
  GROUP BY 1, 2)
SELECT 'a self-employed worker''s income statement does not declare what their income tax is based on', P.*,
       S.Taxable, S.Exempt
FROM Paid P
LEFT JOIN Stated S USING (CodigoEmpresa, CodigoTerc)
WHERE abs(P.Taxable - coalesce(S.Taxable, 0)) > 0.005 OR abs(P.Exempt - coalesce(S.Exempt, 0)) > 0.005;

-- An establishment declares its street with the street's type, as its address is written everywhere else.
SELECT 'a RAIS establishment''s street lacks its type', E.AnoBase, E.CodigoEmpresa, E.CodigoEstab, E.EnderEstab
FROM RaisReg1 E
JOIN Estab S USING (CodigoEmpresa, CodigoEstab)
JOIN TipoLogradouro T USING (CodigoTipoLograd)
WHERE E.EnderEstab IS NOT substr(T.DescrTipoLograd || ' ' || S.EnderecoEstab, 1, 50);

-- An establishment declares the contribution that the employer paid its own union in the year, under that union's
-- CNPJ; a company that keeps its revenue is sized by the year's: micro up to 360.000,00, small up to 4.800.000,00.
SELECT 'a RAIS establishment does not declare what the employer paid its union', E.AnoBase, E.CodigoEmpresa,
       E.CodigoEstab
FROM RaisReg1 E
WHERE EXISTS (SELECT 1 FROM DebitoSindical D
              WHERE D.CodigoEmpresa = E.CodigoEmpresa AND D.CodigoEstab = E.CodigoEstab AND D.TipoDebito = 1
                AND CAST(strftime('%Y', D.DataLctoCtr) AS INTEGER) = E.AnoBase AND D.ValorDebito > 0)
  AND (coalesce(E.ValorContrSind, 0) <= 0
       OR NOT EXISTS (SELECT 1 FROM DebitoSindical D JOIN Sindicato S USING (CodigoSind)
                      WHERE D.CodigoEmpresa = E.CodigoEmpresa AND D.CodigoEstab = E.CodigoEstab AND D.TipoDebito = 1
                        AND CAST(strftime('%Y', D.DataLctoCtr) AS INTEGER) = E.AnoBase
                        AND replace(replace(replace(S.InscrFederalSind, '.', ''), '/', ''), '-', '') = E.InscrFedContrSind
                      GROUP BY D.CodigoSind
                      HAVING abs(total(D.ValorDebito) - E.ValorContrSind) < 0.005));

SELECT 'a RAIS establishment is not sized by its company''s revenue of the year', E.AnoBase, E.CodigoEmpresa,
       E.CodigoEstab, E.PorteEmp, R.Total
FROM RaisReg1 E
JOIN (SELECT CodigoEmpresa, CAST(strftime('%Y', Compet) AS INTEGER) AS Ano, total(ReceitaTotal) AS Total
      FROM ReceitaEmpresa GROUP BY 1, 2) R ON R.CodigoEmpresa = E.CodigoEmpresa AND R.Ano = E.AnoBase
WHERE E.PorteEmp IS NOT CASE WHEN R.Total <= 360000 THEN 1 WHEN R.Total <= 4800000 THEN 2 ELSE 3 END;

WITH Paid AS (
  SELECT C.CodigoEmpresa, C.CodigoFuncContr, CAST(strftime('%Y', P.Compet) AS INTEGER) AS Ano,
         total(C.ValorEvento * (P.CodigoTipoCalc IN (1, 5, 7))) AS Months,
         total(C.ValorEvento * (P.CodigoTipoCalc IN (20, 21))) AS Thirteenth
  FROM CalculoEvento C JOIN PeriodoCalculo P USING (CodigoEmpresa, CodigoPerCalculo)
  WHERE C.CodigoEvento IN (5021, 5022)
  GROUP BY 1, 2, 3)
SELECT 'a RAIS link was not paid what its payrolls paid', L.AnoBase, L.CodigoEmpresa, L.CodigoFuncContr
FROM RaisReg2 L
LEFT JOIN Paid ON Paid.CodigoEmpresa = L.CodigoEmpresa AND Paid.CodigoFuncContr = L.CodigoFuncContr
  AND Paid.Ano = L.AnoBase
WHERE abs(L.RemunJan + L.RemunFev + L.RemunMar + L.RemunAbr + L.RemunMai + L.RemunJun + L.RemunJul + L.RemunAgo
          + L.RemunSet + L.RemunOut + L.RemunNov + L.RemunDez + L.Adto13 + L.ParcFinal13 + L.AvisoInden
          + L.FeriasInden + L.ValorAcresDataBase - coalesce(Paid.Months, 0) - coalesce(Paid.Thirteenth, 0)) > 0.005
   OR (L.DataDeslig IS NULL AND abs(L.Adto13 + L.ParcFinal13 - coalesce(Paid.Thirteenth, 0)) > 0.005);

-- A dismissal's 13th salary is the final instalment of the dismissal's month, and what it paid in lieu of notice and of
-- vacations is declared apart, not in that month's remuneration.
SELECT 'a RAIS link of a leaver declares the dismissal''s pay in the wrong place', L.AnoBase, L.CodigoEmpresa,
       L.CodigoFuncContr
FROM RaisReg2 L
JOIN Rescisao R ON R.CodigoEmpresa = L.CodigoEmpresa AND R.CodigoFuncContr = L.CodigoFuncContr AND R.Complementar = 1
WHERE L.DataDeslig IS NOT NULL
  AND ((EXISTS (SELECT 1 FROM RescisaoEvento E JOIN Evento V USING (CodigoEvento)
                WHERE E.CodigoEmpresa = R.CodigoEmpresa AND E.CodigoFuncContr = R.CodigoFuncContr
                  AND E.Complementar = 1 AND V.CodigoEstrut GLOB '05.12.*' AND E.ValorEvento <> 0)
        AND coalesce(L.MesParcelaFinal13, '') <> strftime('%m', L.DataDeslig))
       OR CASE CAST(strftime('%m', L.DataDeslig) AS INTEGER)
            WHEN 1 THEN L.RemunJan WHEN 2 THEN L.RemunFev WHEN 3 THEN L.RemunMar WHEN 4 THEN L.RemunAbr
            WHEN 5 THEN L.RemunMai WHEN 6 THEN L.RemunJun WHEN 7 THEN L.RemunJul WHEN 8 THEN L.RemunAgo
            WHEN 9 THEN L.RemunSet WHEN 10 THEN L.RemunOut WHEN 11 THEN L.RemunNov ELSE L.RemunDez
          END + L.AvisoInden + L.FeriasInden + L.ValorAcresDataBase
          + (SELECT total(E.ValorEvento) FROM RescisaoEvento E JOIN Evento V USING (CodigoEvento)
             WHERE E.CodigoEmpresa = R.CodigoEmpresa AND E.CodigoFuncContr = R.CodigoFuncContr
               AND V.TipoEvento IN (1, 2) AND V.CodigoEstrut GLOB '05.12.*')
        -- The dismissal's month, and the payrolls of its supplements.
        > (SELECT total(C.ValorEvento) FROM CalculoEvento C JOIN PeriodoCalculo P USING (CodigoEmpresa, CodigoPerCalculo)
           WHERE C.CodigoEmpresa = L.CodigoEmpresa AND C.CodigoFuncContr = L.CodigoFuncContr
             AND P.CodigoTipoCalc IN (1, 5, 7) AND C.CodigoEvento IN (5021, 5022)
             AND (strftime('%Y-%m', P.Compet) = strftime('%Y-%m', L.DataDeslig)
                  OR P.CodigoPerCalculo IN (SELECT X.CodigoPerCalculo FROM Rescisao X
                                            WHERE X.CodigoEmpresa = L.CodigoEmpresa
                                              AND X.CodigoFuncContr = L.CodigoFuncContr AND X.Complementar > 1)))
           + 0.005);

-- A leaver's base-date increase is what the supplement of the dismissal paid for the months before the dismissal's, as
-- the agreement stored their differences: their earnings and advantages, and how many months they cover in two digits.
-- The dismissal's month does not declare them again (the check of what the links were paid above).
WITH Months AS (
  SELECT R.CodigoEmpresa, R.CodigoFuncContr, CAST(strftime('%Y', R.DataResc) AS INTEGER) AS Ano,
         total(D.ValorEvento) AS Valor, count(DISTINCT D.CodigoPerCalculo) AS Meses
  FROM Rescisao R
  JOIN SindDissidioCalculoParcDet D ON D.CodigoEmpresa = R.CodigoEmpresa AND D.CodigoFuncContr = R.CodigoFuncContr
                                   AND D.CodigoSindDissidioEmp = R.CodigoSindDissidioEmp
  JOIN Evento V ON V.CodigoEvento = D.CodigoEvento
  WHERE R.Complementar > 1 AND V.TipoEvento IN (1, 2) AND D.ValorEvento <> 0
  GROUP BY 1, 2, 3)
SELECT 'a RAIS link does not declare the base-date increase that the dismissal''s supplement paid', L.AnoBase,
       L.CodigoEmpresa, L.CodigoFuncContr, L.ValorAcresDataBase, L.MesesAcresDataBase, M.Valor, M.Meses
FROM RaisReg2 L
LEFT JOIN Months M ON M.CodigoEmpresa = L.CodigoEmpresa AND M.CodigoFuncContr = L.CodigoFuncContr AND M.Ano = L.AnoBase
WHERE abs(L.ValorAcresDataBase - coalesce(M.Valor, 0)) > 0.005
   OR coalesce(L.MesesAcresDataBase, '') <> CASE WHEN M.Meses IS NULL THEN '' ELSE printf('%02d', M.Meses) END;

-- A registered event gave the lines: each monthly line of a fixed event's kind is the one fixed event in force in its
-- month, with its amount, and each variable event is the line of its payroll.
WITH Line AS (
  SELECT C.*, P.Compet FROM CalculoEvento C
  JOIN PeriodoCalculo P ON P.CodigoEmpresa = C.CodigoEmpresa AND P.CodigoPerCalculo = C.CodigoPerCalculo
  WHERE P.CodigoTipoCalc = 1 AND C.CodigoEvento IN (SELECT CodigoEvento FROM FuncEventoFixo))
SELECT 'a fixed event does not match the line of its month', L.CodigoEmpresa, L.CodigoFuncContr, L.CodigoEvento, L.Compet
FROM Line L
WHERE (SELECT count(*) FROM FuncEventoFixo X
       WHERE X.CodigoEmpresa = L.CodigoEmpresa AND X.CodigoFuncContr = L.CodigoFuncContr
         AND X.CodigoEvento = L.CodigoEvento AND X.CompetInicial <= L.Compet
         AND (X.CompetFinal IS NULL OR X.CompetFinal >= L.Compet) AND abs(X.ValorEvento - L.ValorEvento) < 0.005) <> 1;

SELECT 'a variable event has no line in its payroll', V.*
FROM FuncEventoVariavel V
LEFT JOIN CalculoEvento C ON C.CodigoEmpresa = V.CodigoEmpresa AND C.CodigoPerCalculo = V.CodigoPerCalculo
  AND C.CodigoFuncContr = V.CodigoFuncContr AND C.CodigoEvento = V.CodigoEvento
WHERE C.CodigoEvento IS NULL OR abs(C.ReferEvento - V.ReferEvento) > 0.001;

-- A company whose size class bears no employer's share (2, 3, 6 and 9) charges none on its payroll nor in its
-- provisions, and the RAIS return marks an establishment as in the simplified regime when its company was on some day
-- of the year.
WITH Exempt AS (
  SELECT P.CodigoEmpresa, P.CodigoPerCalculo, P.Compet FROM PeriodoCalculo P
  WHERE (SELECT O.PorteEmp FROM CfgEmpresaPyxOpcao O WHERE O.CodigoEmpresa = P.CodigoEmpresa AND O.DataOpcao <= P.Compet
         ORDER BY O.DataOpcao DESC LIMIT 1) IN (2, 3, 6, 9))
SELECT 'a company without the employer''s share charges it', I.CodigoEmpresa, I.CodigoPerCalculo, I.CodigoFuncContr
FROM ImpostoCalculo I JOIN Exempt X USING (CodigoEmpresa, CodigoPerCalculo)
WHERE abs(I.INSSParteEmp) + abs(I.INSSEntFinanc) + abs(I.INSSParteSAT) + abs(I.AcresFAP) + abs(I.AcresSAT)
      + abs(I.INSSParteTerc) + abs(I.INSSDirAuton) > 0.001
UNION ALL
SELECT 'a company without the employer''s share provides for it', V.CodigoEmpresa, V.Compet, V.CodigoFuncContr
FROM (SELECT CodigoEmpresa, Compet, CodigoFuncContr, INSS FROM Provisao13
      UNION ALL SELECT CodigoEmpresa, Compet, CodigoFuncContr, INSS FROM ProvisaoFerias) V
WHERE abs(V.INSS) > 0.001 AND EXISTS (SELECT 1 FROM Exempt X WHERE X.CodigoEmpresa = V.CodigoEmpresa AND X.Compet = V.Compet)
UNION ALL
SELECT 'the RAIS return marks the simplified regime otherwise than the company''s options', R.CodigoEmpresa, R.AnoBase,
  R.CodigoEstab
FROM RaisReg1 R
WHERE R.OptanteSimples <> CASE WHEN EXISTS (
    SELECT 1 FROM VCfgEmpresaOpcao O
    WHERE O.CodigoEmpresa = R.CodigoEmpresa AND O.SimplesNacional AND O.DataOpcao <= R.AnoBase || '-12-31'
      AND coalesce(O.DataFimOpcao, '9999-12-31') >= R.AnoBase || '-01-01') THEN 1 ELSE 2 END;

-- What a clerk checks of the people and companies that the pages name: the check digits of each CPF, PIS (or NIT) and
-- CNPJ, and that no two people share a CPF or a PIS, nor two companies the root of a CNPJ. A director who is also a
-- partner is one person under one name; so are the establishments of one company.
WITH Document(Kind, Holder, Number) AS (
  SELECT 'CPF', NomeFunc, CPFFunc FROM FuncPessoa
  UNION ALL SELECT 'PIS', NomeFunc, PISFunc FROM FuncPessoa
  UNION ALL SELECT 'PIS', NomeFunc, NumeroInscrINSS FROM FuncPessoa
  UNION ALL SELECT 'CPF', NomeDepend, CPFDepend FROM Dependente
  UNION ALL SELECT 'CPF', NomeBenef, CPFBenef FROM PensaoJud
  UNION ALL SELECT 'CPF', NomeTerc, CPFTerc FROM Terceiro
  UNION ALL SELECT 'PIS', NomeTerc, PISTerc FROM Terceiro
  UNION ALL SELECT 'PIS', NomeTerc, NumeroInscrINSS FROM Terceiro
  UNION ALL SELECT iif(length(InscrFederal) > 14, 'CNPJ', 'CPF'), NomeSocio, InscrFederal FROM Socio
  UNION ALL SELECT 'PIS', NomeSocio, PisSocio FROM Socio
  UNION ALL SELECT iif(TipoInscr = 1, 'CPF', 'CNPJ'), 'company ' || CodigoEmpresa, InscrFederal FROM Estab
  UNION ALL SELECT 'CNPJ', NomeOutEmp, InscrFederal FROM OutraEmpresa
  UNION ALL SELECT 'CNPJ', NomeSind, InscrFederalSind FROM Sindicato),
Digits AS (
  SELECT DISTINCT Kind, Holder, Number, replace(replace(replace(Number, '.', ''), '-', ''), '/', '') AS D
  FROM Document WHERE Number IS NOT NULL),
-- The weights of each check digit: the digits before it, from the first.
Weight(Kind, Before, Place, W) AS (
  SELECT 'CPF', 9, value, 11 - value FROM json_each('[1, 2, 3, 4, 5, 6, 7, 8, 9]')
  UNION ALL SELECT 'CPF', 10, value, 12 - value FROM json_each('[1, 2, 3, 4, 5, 6, 7, 8, 9, 10]')
  UNION ALL SELECT 'PIS', 10, key + 1, value FROM json_each('[3, 2, 9, 8, 7, 6, 5, 4, 3, 2]')
  UNION ALL SELECT 'CNPJ', 12, key + 1, value FROM json_each('[5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2]')
  UNION ALL SELECT 'CNPJ', 13, key + 1, value FROM json_each('[6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2]')),
Remainder AS (
  SELECT Digits.Kind, Holder, Number, D, Before, sum(substr(D, Place, 1) * W) % 11 AS R
  FROM Digits JOIN Weight USING (Kind)
  GROUP BY Digits.Kind, Holder, Number, Before)
SELECT 'a document number is not one, or its check digits are wrong', Kind, Holder, Number
FROM Remainder
GROUP BY Kind, Holder, Number
HAVING max(length(D)) <> iif(Kind = 'CNPJ', 14, 11) OR max(D GLOB '*[^0-9]*')
    OR max(substr(D, Before + 1, 1) + 0 <> iif(Kind = 'CNPJ', iif(R < 2, 0, 11 - R), (11 - R) % 11 % 10))
UNION ALL
SELECT 'people of other names share a ' || Kind, Kind, group_concat(DISTINCT Holder), D
FROM Digits WHERE Kind <> 'CNPJ'
GROUP BY Kind, D HAVING count(DISTINCT Holder) > 1
UNION ALL
SELECT 'companies share the root of a CNPJ', Kind, group_concat(DISTINCT Holder), substr(D, 1, 8)
FROM Digits WHERE Kind = 'CNPJ'
GROUP BY Kind, substr(D, 1, 8) HAVING count(DISTINCT Holder) > 1;

-- A cause leaves the FGTS by the code that its kind takes: I1 a dismissal without just cause, also the early end of a
-- fixed term by the employer; J a resignation, also the early end by the employee; H with just cause; I3 the end of a
-- fixed term; I5 an agreement. A union's entity code is its own, or none.
SELECT 'a cause of termination leaves by another code than its kind''s', CodigoCausa, TipoCausa, CodigoAfastSEFIP
FROM CausaRescisao
WHERE CodigoAfastSEFIP IS NOT CASE TipoCausa WHEN 1 THEN 'I1' WHEN 2 THEN 'J' WHEN 3 THEN 'H' WHEN 4 THEN 'I3'
                                             WHEN 5 THEN 'I1' WHEN 6 THEN 'J' WHEN 7 THEN 'I5' END
UNION ALL
SELECT 'a union''s entity code has no digits', CodigoSind, NomeSind, CodigoEntid
FROM Sindicato WHERE CodigoEntid NOT GLOB '*[0-9]*';

-- A termination with a notice has its notice record, as the termination gives it; one without has none. A notice of a
-- contract that still runs ends after the latest payroll, which paid the whole month. No notice runs in a leave or a
-- vacation, nor in the five months after a birth, in which a mother's post is hers.
SELECT 'a notice record differs from its termination', A.CodigoEmpresa, A.CodigoFuncContr, A.DataAvPrevio
FROM FuncAvisoPrevio A
JOIN Rescisao R ON R.CodigoEmpresa = A.CodigoEmpresa AND R.CodigoFuncContr = A.CodigoFuncContr AND R.Complementar = 1
WHERE A.DataAvPrevio IS NOT R.DataAvPrevio OR A.AvisoPrevio IS NOT R.AvisoPrevio OR A.DataResc IS NOT R.DataResc
   OR A.DiasAvisoTrab IS NOT R.DiasAvisoTrab OR A.DiasAvInden IS NOT R.DiasAvInden OR A.CodigoCausa IS NOT R.CodigoCausa
   OR R.AvisoPrevio NOT IN (1, 2, 4)
UNION ALL
SELECT 'a termination with a notice has no notice record', R.CodigoEmpresa, R.CodigoFuncContr, R.DataAvPrevio
FROM Rescisao R
WHERE R.Complementar = 1 AND R.AvisoPrevio IN (1, 2, 4)
  AND NOT EXISTS (SELECT 1 FROM FuncAvisoPrevio A WHERE A.CodigoEmpresa = R.CodigoEmpresa
                    AND A.CodigoFuncContr = R.CodigoFuncContr)
UNION ALL
SELECT 'a running contract''s notice ends within its paid months', A.CodigoEmpresa, A.CodigoFuncContr, A.DataResc
FROM FuncAvisoPrevio A
JOIN FuncContrato C ON C.CodigoEmpresa = A.CodigoEmpresa AND C.CodigoFuncContr = A.CodigoFuncContr
WHERE C.DataDem IS NULL
  AND A.DataResc <= (SELECT max(DataFinalFolha) FROM PeriodoCalculo P
                     WHERE P.CodigoEmpresa = A.CodigoEmpresa AND P.CodigoTipoCalc = 1)
UNION ALL
SELECT 'a notice runs in a leave or a vacation', N.CodigoEmpresa, N.CodigoFuncContr, N.DataAvPrevio
FROM FuncAvisoPrevio N
JOIN (SELECT A.CodigoEmpresa, A.CodigoFuncContr, A.DataAfast AS First,
             iif(S.TipoSit = 6, max(coalesce(A.DataTermino, '9999-12-31'), date(A.DataAfast, '+5 months')),
                 coalesce(A.DataTermino, '9999-12-31')) AS Last
      FROM Afastamento A JOIN Situacao S ON S.CodigoSit = A.CodigoSit
      WHERE S.TipoSit <> 99
      UNION ALL
      SELECT CodigoEmpresa, CodigoFuncContr, DataInicialFerias, DataFinalFerias FROM ReciboFerias
      WHERE SeqReciboFerias = 1) X
  ON X.CodigoEmpresa = N.CodigoEmpresa AND X.CodigoFuncContr = N.CodigoFuncContr AND X.First <= N.DataResc
 AND X.Last >= N.DataAvPrevio;

-- A termination pays each complete year of vacation that was not taken: a year counted as taken without a receipt was
-- taken before the stored payrolls, which leaves no room for one that ended less than thirty days before them.
SELECT 'a leaver''s year of vacation counts as taken without its receipt', P.CodigoEmpresa, P.CodigoFuncContr,
       P.DataInicial
FROM PeriodoAquis P
WHERE P.SitPeriodo = 2 AND P.DataFinal >= date((SELECT min(Compet) FROM PeriodoCalculo), '-30 days')
  AND EXISTS (SELECT 1 FROM Rescisao R WHERE R.CodigoEmpresa = P.CodigoEmpresa AND R.CodigoFuncContr = P.CodigoFuncContr)
  AND NOT EXISTS (SELECT 1 FROM ReciboFerias R WHERE R.CodigoEmpresa = P.CodigoEmpresa
                    AND R.CodigoFuncContr = P.CodigoFuncContr AND R.DataInicial = P.DataInicial);

-- A month spent on leave from its first day to its last pays no hours worked, and gives no vouchers for the days at work;
-- one of maternity leave pays no salary, but the maternity pay of the whole month.
SELECT 'a month away on leave pays hours worked or vouchers', C.CodigoEmpresa, C.CodigoFuncContr, P.Compet, C.CodigoEvento
FROM CalculoEvento C
JOIN PeriodoCalculo P ON P.CodigoEmpresa = C.CodigoEmpresa AND P.CodigoPerCalculo = C.CodigoPerCalculo
WHERE P.CodigoTipoCalc = 1 AND C.CodigoEvento IN (30, 31, 32, 34, 220, 222)
  AND EXISTS (SELECT 1 FROM Afastamento A
              WHERE A.CodigoEmpresa = C.CodigoEmpresa AND A.CodigoFuncContr = C.CodigoFuncContr AND A.CodigoSit <> 99
                AND A.DataAfast <= P.Compet AND coalesce(A.DataTermino, '9999-12-31') >= date(P.Compet, '+1 month', '-1 day'))
UNION ALL
SELECT 'a month of maternity leave pays salary, or less than its maternity pay', C.CodigoEmpresa, C.CodigoFuncContr,
       P.Compet, C.CodigoEvento
FROM CalculoEvento C
JOIN PeriodoCalculo P ON P.CodigoEmpresa = C.CodigoEmpresa AND P.CodigoPerCalculo = C.CodigoPerCalculo
WHERE P.CodigoTipoCalc = 1 AND (C.CodigoEvento IN (1, 2, 10) OR (C.CodigoEvento = 60 AND C.ReferEvento <> 30))
  AND EXISTS (SELECT 1 FROM Afastamento A
              WHERE A.CodigoEmpresa = C.CodigoEmpresa AND A.CodigoFuncContr = C.CodigoFuncContr AND A.CodigoSit = 6
                AND A.DataAfast <= P.Compet AND A.DataTermino >= date(P.Compet, '+1 month', '-1 day'));

-- A parent was at least 16 when a child was born.
SELECT 'a child was born to a parent under 16', D.CodigoEmpresa, D.CodigoFuncContr, D.CodigoDepend, D.DataNasc
FROM Dependente D
JOIN FuncContrato C ON C.CodigoEmpresa = D.CodigoEmpresa AND C.CodigoFuncContr = D.CodigoFuncContr
JOIN FuncPessoa P ON P.CodigoFuncPessoa = C.CodigoFuncPessoa
WHERE D.Parentesco = '01' AND D.DataNasc < date(P.DataNasc, '+16 years');

-- What the clerk registered for a contract falls within it: its fixed events end with it, and its benefits are given
-- from its first day.
SELECT 'a fixed event outlasts its contract', X.CodigoEmpresa, X.CodigoFuncContr, X.CodigoEvento, X.CompetFinal
FROM FuncEventoFixo X
JOIN FuncContrato C ON C.CodigoEmpresa = X.CodigoEmpresa AND C.CodigoFuncContr = X.CodigoFuncContr
WHERE X.CompetInicial < date(C.DataAdm, 'start of month')
   OR (C.DataDem IS NOT NULL AND coalesce(X.CompetFinal, '9999-12-31') > date(C.DataDem, 'start of month'))
UNION ALL
SELECT 'a benefit is given outside its contract', B.CodigoEmpresa, B.CodigoFuncContr, B.TipoBeneficio, B.DataBeneficio
FROM BeneficioQtdeDet B
JOIN FuncContrato C ON C.CodigoEmpresa = B.CodigoEmpresa AND C.CodigoFuncContr = B.CodigoFuncContr
WHERE B.DataBeneficio < C.DataAdm OR B.DataBeneficio > coalesce(C.DataDem, '9999-12-31');

-- A termination's FGTS guide collected late is worked out up to the working day on which it is collected.
SELECT 'a termination''s FGTS guide is collected on a weekend or a holiday', CodigoEmpresa, CodigoFuncContr,
       DataCalcAtrasoGRFC
FROM Rescisao
WHERE strftime('%w', DataCalcAtrasoGRFC) IN ('0', '6') OR DataCalcAtrasoGRFC IN (SELECT Data FROM Feriado);

-- Meal vouchers are delivered in their month, on its first working day or the contract's, or on the contract's first
-- day when no working day of the month is left to it.
WITH Delivery AS (
  SELECT B.*, max(B.Compet, C.DataAdm) AS Since,
         min(date(B.Compet, '+1 month', '-1 day'), coalesce(C.DataDem, '9999-12-31')) AS Until
  FROM BeneficioQtdeDet B
  JOIN FuncContrato C ON C.CodigoEmpresa = B.CodigoEmpresa AND C.CodigoFuncContr = B.CodigoFuncContr
  WHERE B.TipoBeneficio = 5),
Workday AS (
  SELECT Data FROM Calendario WHERE strftime('%w', Data) NOT IN ('0', '6') AND Data NOT IN (SELECT Data FROM Feriado))
SELECT 'a meal voucher is not delivered on the first working day it could be', CodigoEmpresa, CodigoFuncContr, Compet,
       DataBeneficio
FROM Delivery
WHERE DataBeneficio IS NOT coalesce((SELECT min(Data) FROM Workday WHERE Data BETWEEN Since AND Until), Since);

-- A notice is worked for 30 days at most; the days that a longer service adds are paid.
SELECT 'a notice is worked for more than 30 days', CodigoEmpresa, CodigoFuncContr, DataAvPrevio, DiasAvisoTrab
FROM FuncAvisoPrevio
WHERE DiasAvisoTrab > 30;

-- A year's plans book no more days than its right by the unjustified absences, of which a third at most is sold. The
-- bookings of vacations already received follow their receipts.
WITH Booked AS (
  SELECT P.CodigoEmpresa, P.CodigoFuncContr, P.DataInicial, A.DiasFaltas, total(P.DiasFerias) AS Rest,
         total(P.DiasAbono) AS Sold
  FROM ProgFerias P
  JOIN PeriodoAquis A USING (CodigoEmpresa, CodigoFuncContr, DataInicial)
  WHERE NOT EXISTS (SELECT 1 FROM ReciboFerias R WHERE R.CodigoEmpresa = P.CodigoEmpresa
                      AND R.CodigoFuncContr = P.CodigoFuncContr AND R.DataInicial = P.DataInicial)
  GROUP BY 1, 2, 3),
Rights AS (
  SELECT *, CASE WHEN DiasFaltas <= 5 THEN 30 WHEN DiasFaltas <= 14 THEN 24 WHEN DiasFaltas <= 23 THEN 18
                 WHEN DiasFaltas <= 32 THEN 12 ELSE 0 END AS DiasDireito
  FROM Booked)
SELECT 'a vacation plan books more than its right', CodigoEmpresa, CodigoFuncContr, DataInicial, DiasDireito, Rest, Sold
FROM Rights
WHERE Rest + Sold > DiasDireito OR Sold > DiasDireito / 3;

-- A termination is paid within ten days of its end, counting it: on the last of them that is neither a Sunday nor a
-- holiday of the establishment where the contract ends. So is a notice's termination. An agreement's supplement is
-- paid when the ruling says.
WITH RECURSIVE Offset(Days) AS (SELECT 0 UNION ALL SELECT Days + 1 FROM Offset WHERE Days < 9),
Paid AS (
  SELECT 'Rescisao' AS Source, CodigoEmpresa, CodigoFuncContr, DataResc, DataPgtoResc AS PayDay
  FROM Rescisao WHERE CodigoSindDissidioEmp IS NULL
  UNION ALL
  SELECT 'FuncAvisoPrevio', CodigoEmpresa, CodigoFuncContr, DataResc, DataHomologResc FROM FuncAvisoPrevio),
Working AS (
  SELECT P.*, date(P.DataResc, '+' || O.Days || ' days') AS Day
  FROM Paid P CROSS JOIN Offset O
  WHERE strftime('%w', date(P.DataResc, '+' || O.Days || ' days')) <> '0'
    AND NOT EXISTS (SELECT 1 FROM VFeriadoEstab H
                    WHERE H.CodigoEmpresa = P.CodigoEmpresa AND H.Data = date(P.DataResc, '+' || O.Days || ' days')
                      AND H.CodigoEstab = (SELECT L.CodigoEstab FROM FuncLocal L
                                           WHERE L.CodigoEmpresa = P.CodigoEmpresa
                                             AND L.CodigoFuncContr = P.CodigoFuncContr AND L.DataTransf <= P.DataResc
                                           ORDER BY L.DataTransf DESC LIMIT 1)))
SELECT 'a termination is not paid on the last working day of its ten', Source, CodigoEmpresa, CodigoFuncContr, DataResc,
       PayDay
FROM Paid
WHERE PayDay IS NOT (SELECT max(Day) FROM Working W
                     WHERE W.Source = Paid.Source AND W.CodigoEmpresa = Paid.CodigoEmpresa
                       AND W.CodigoFuncContr = Paid.CodigoFuncContr AND W.DataResc = Paid.DataResc);


-- A month's FGTS is due on the 20th of the next, a household employer's on the 7th, or on the working day before when
-- that day is a weekend or a holiday.
WITH Debit AS (
  SELECT D.*, date(D.DataLctoCtr, '+1 month', iif(E.TipoInscr = 1, '+6 days', '+19 days')) AS Nominal
  FROM DebitoFGTS D
  JOIN Estab E USING (CodigoEmpresa, CodigoEstab))
SELECT 'an FGTS debit is due on a day that is not its nominal day or the working day before it', CodigoEmpresa,
       ChaveDebitoFGTS, DataLctoCtr, DataVencimento
FROM Debit
WHERE DataVencimento > Nominal
   OR strftime('%w', DataVencimento) IN ('0', '6') OR DataVencimento IN (SELECT Data FROM Feriado)
   OR EXISTS (SELECT 1 FROM Calendario C
              WHERE C.Data > DataVencimento AND C.Data <= Nominal
                AND strftime('%w', C.Data) NOT IN ('0', '6') AND C.Data NOT IN (SELECT Data FROM Feriado));

-- The 13th salary is an expense once, when its payroll pays it whole: its advance is owed to the company meanwhile, and
-- the 13th salary's deduction of the advance settles the account that the advance debited.
SELECT 'a 13th salary''s advance is posted as an expense, or its deduction does not settle it', A.CodigoGrupoTabelaContabil,
       A.CodigoTabCtb, A.CodigoEvento, A.ContaDebito
FROM TabelaContabilEvento A
JOIN Evento EA ON EA.CodigoEvento = A.CodigoEvento AND EA.CodigoEstrut LIKE '04.01.%'
WHERE A.ContaDebito >= 30000000
   OR NOT EXISTS (SELECT 1 FROM TabelaContabilEvento D JOIN Evento ED ON ED.CodigoEvento = D.CodigoEvento
                  WHERE ED.CodigoEstrut = '97.03.02' AND D.CodigoGrupoTabelaContabil = A.CodigoGrupoTabelaContabil
                    AND D.CodigoTabCtb = A.CodigoTabCtb AND D.ContaCredito = A.ContaDebito);

-- Every earning of the 13th salary, its final payment's and a termination's, those of a maternity leave's months among
-- them, posts to a 13th salary's expense.
SELECT 'a 13th salary''s earning posts to another expense than the 13th salary''s', A.CodigoGrupoTabelaContabil,
       A.CodigoTabCtb, A.CodigoEvento, A.ContaDebito
FROM TabelaContabilEvento A
JOIN Evento E ON E.CodigoEvento = A.CodigoEvento AND E.TipoEvento = 1
             AND (E.CodigoEstrut GLOB '04.0[25].*' OR E.CodigoEstrut GLOB '05.1[25].*')
WHERE EXISTS (SELECT 1 FROM PlanoConta P WHERE P.Conta = A.ContaDebito AND P.DescrConta NOT LIKE '13º Salário%');

-- A work-accident communication has a number of its own, and the doctor who attends it is registered in the state
-- where the accident happened.
SELECT 'two work-accident communications share a number', NumeroCat, count(*)
FROM AcidTrab
WHERE NumeroCat IS NOT NULL
GROUP BY NumeroCat
HAVING count(*) > 1;

SELECT 'a work accident is attended by a doctor registered in another state', CodigoEmpresa, CodigoFuncContr, DataAcid,
       CRM, SiglaEstado
FROM AcidTrab
WHERE CRM IS NOT NULL AND substr(CRM, 5, 2) <> SiglaEstado;

-- A work accident's hours of work before it run from the first entry of the day on the worker's schedule.
SELECT 'a work accident''s hours of work before it do not run from the day''s first entry', C.CodigoEmpresa,
       C.CodigoFuncContr, C.DataAcid, C.HoraAfast, C.HoraAteAcidTrab
FROM AcidTrab C
WHERE C.HoraAfast IS NOT NULL
  AND C.HoraAfast - C.HoraAteAcidTrab IS NOT (
        SELECT H.HoraEntrada
        FROM FuncEscala S
        JOIN EscalaDetalhe ED ON ED.CodigoEscala = S.CodigoEscala AND ED.DiaSemana = strftime('%w', C.DataAcid) + 1
        JOIN HorarioDetalhe H ON H.CodigoHorario = ED.CodigoHorario AND H.Seq = 1
        WHERE S.CodigoEmpresa = C.CodigoEmpresa AND S.CodigoFuncContr = C.CodigoFuncContr
          AND S.DataInicial <= C.DataAcid
        ORDER BY S.DataInicial DESC, ED.Seq
        LIMIT 1);

-- A work accident that stops the worker puts them on the accident's leave from the day after the last day worked, for
-- the treatment's days, so that the work booklet, the time clock and the vouchers see the days away.
SELECT 'a work accident that stops the worker has no leave for its treatment', C.CodigoEmpresa, C.CodigoFuncContr,
       C.DataAcid
FROM AcidTrab C
WHERE C.HouveAfast = 1
  AND NOT EXISTS (SELECT 1 FROM Afastamento A
                  WHERE A.CodigoEmpresa = C.CodigoEmpresa AND A.CodigoFuncContr = C.CodigoFuncContr AND A.CodigoSit = 4
                    AND A.DataAfast = date(C.UltimoDiaTrab, '+1 day')
                    AND A.DataTermino = date(C.UltimoDiaTrab, C.DiasTratamento || ' days'));

SELECT 'an activity of a job is not described', CodigoCargo, CodigoAtivTrab
FROM CargoAtivTrab
WHERE DetalhAtivTrab IS NULL OR trim(DetalhAtivTrab) = '';

SELECT 'a medical exam falls on a weekend or a holiday', CodigoEmpresa, CodigoFuncContr, CodigoExameMed, DataExame
FROM FuncExameMed
WHERE strftime('%w', DataExame) IN ('0', '6') OR DataExame IN (SELECT Data FROM Feriado)
   OR strftime('%w', DataRealizado) IN ('0', '6') OR DataRealizado IN (SELECT Data FROM Feriado);

-- A vacation, the notice and the 13th salary are paid on the salary with the overtime, night, unhealthy-work and
-- hazard allowances (CLT art. 142 §5), and with the commissions and a teacher's paid activity hours: what the monthly
-- payrolls pay of them must enter the averages through which the calculation takes them.
SELECT 'pay that the monthly payrolls add to the salary enters no averages', CodigoEvento, DescrEvento, CodigoEstrut
FROM Evento E
WHERE TipoEvento = 1 AND IncideMedia IS NOT 1
  AND substr(CodigoEstrut, 1, 8) IN ('01.01.06', '01.01.08', '01.01.09', '01.01.10', '01.01.11', '01.01.13',
                                     '01.01.14')
  AND EXISTS (SELECT 1 FROM PeriodoCalculo P
              JOIN CalculoEvento C ON C.CodigoEmpresa = P.CodigoEmpresa AND C.CodigoPerCalculo = P.CodigoPerCalculo
                                  AND C.CodigoEvento = E.CodigoEvento
              WHERE P.CodigoTipoCalc = 1);

-- Variable pay earns its weekly rest: a monthly payroll's overtime and commissions each bear the line of their rest,
-- worth the pay over the month's working days (Monday to Saturday, the holidays of the establishment of the payroll's
-- workplace aside) times its Sundays and holidays.
WITH Rest(Pay, Rest) AS (VALUES (30, 32), (50, 52)),
Month AS MATERIALIZED (
  SELECT Compet, E.CodigoEmpresa, E.CodigoEstab,
         total(strftime('%w', Data) = '0'
               OR EXISTS (SELECT 1 FROM VFeriadoEstab H WHERE H.CodigoEmpresa = E.CodigoEmpresa
                            AND H.CodigoEstab = E.CodigoEstab AND H.Data = Calendario.Data)) AS RestDays,
         count(*) AS Days
  FROM (SELECT DISTINCT Compet FROM PeriodoCalculo WHERE CodigoTipoCalc = 1)
  CROSS JOIN Estab E
  JOIN Calendario ON Data BETWEEN Compet AND date(Compet, '+1 month', '-1 day')
  GROUP BY 1, 2, 3),
Line AS (
  SELECT C.CodigoEmpresa, C.CodigoPerCalculo, C.CodigoFuncContr, P.Compet, W.CodigoEstab, R.Pay,
         total(C.ValorEvento * (C.CodigoEvento = R.Pay)) AS Variable,
         total(C.ValorEvento * (C.CodigoEvento = R.Rest)) AS Paid
  FROM CalculoEvento C
  JOIN Rest R ON C.CodigoEvento IN (R.Pay, R.Rest)
  JOIN PeriodoCalculo P USING (CodigoEmpresa, CodigoPerCalculo)
  JOIN FuncPerCalculo F USING (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr)
  JOIN FuncLocal W ON W.CodigoEmpresa = C.CodigoEmpresa AND W.CodigoFuncContr = C.CodigoFuncContr
                  AND W.DataTransf = F.DataLocal
  WHERE P.CodigoTipoCalc = 1
  GROUP BY 1, 2, 3, 4, 5, 6)
SELECT 'variable pay does not bear its weekly rest', Line.*, round(Variable * RestDays / (Days - RestDays), 2)
FROM Line
JOIN Month USING (Compet, CodigoEmpresa, CodigoEstab)
WHERE abs(Paid - round(Variable * RestDays / (Days - RestDays), 2)) > 0.001;

-- An unjustified absence that loses the weekly rest also takes, on the monthly payroll of its month, a day of the
-- month's hours for each week with one, at the salary of total 5002.
WITH Lost AS (
  SELECT CodigoEmpresa, CodigoFuncContr, date(DataAfast, 'start of month') AS Compet,
         count(DISTINCT date(DataAfast, 'weekday 0')) AS Weeks
  FROM Afastamento
  WHERE CodigoSit = 99 AND PerdeDSR = 1
  GROUP BY 1, 2, 3),
Slip AS (
  SELECT C.CodigoEmpresa, C.CodigoPerCalculo, C.CodigoFuncContr, P.Compet,
         total(C.ValorEvento * (E.CodigoEstrut = '02.05.02.01')) AS Taken,
         total(C.ReferEvento * (E.CodigoEstrut = '02.05.02.01')) AS Minutes,
         total(C.ValorEvento * (C.CodigoEvento = 5002)) AS Salary,
         total(C.ReferEvento * (C.CodigoEvento = 5002)) AS MonthMinutes
  FROM CalculoEvento C
  JOIN Evento E USING (CodigoEvento)
  JOIN PeriodoCalculo P USING (CodigoEmpresa, CodigoPerCalculo)
  WHERE P.CodigoTipoCalc = 1 AND (E.CodigoEstrut = '02.05.02.01' OR C.CodigoEvento = 5002)
  GROUP BY 1, 2, 3, 4),
Due AS (
  SELECT Slip.*, coalesce(Weeks, 0) * round(MonthMinutes / 30.0) AS DueMinutes
  FROM Slip
  LEFT JOIN Lost USING (CodigoEmpresa, CodigoFuncContr, Compet))
SELECT 'an absence does not take its weekly rest', *
FROM Due
WHERE Minutes <> DueMinutes OR abs(Taken - iif(DueMinutes = 0, 0, round(Salary * DueMinutes / MonthMinutes, 2))) > 0.001;

-- A disciplinary suspension is unpaid: its days are absences from the day of its letter, which the month's payslip
-- deducts with any other absence of the month.
SELECT 'a disciplinary suspension is not recorded as days of absence', N.CodigoEmpresa, N.CodigoFuncContr, N.DataAnot
FROM FuncAnotacao N
JOIN Anotacao USING (CodigoAnot)
WHERE TipoAnot = 3 AND N.DiasSuspensao > 0
  AND NOT EXISTS (SELECT 1 FROM Afastamento A
                  WHERE A.CodigoEmpresa = N.CodigoEmpresa AND A.CodigoFuncContr = N.CodigoFuncContr
                    AND A.CodigoSit = 99 AND A.DataAfast = N.DataAnot
                    AND A.DataTermino = date(N.DataAnot, (N.DiasSuspensao - 1) || ' days'));

SELECT 'a monthly payslip does not deduct the hours of its absences', F.CodigoEmpresa, F.CodigoPerCalculo,
       F.CodigoFuncContr, A.Minutes, C.ReferEvento
FROM FuncPerCalculo F
JOIN PeriodoCalculo P USING (CodigoEmpresa, CodigoPerCalculo)
JOIN (SELECT CodigoEmpresa, CodigoFuncContr, date(DataAfast, 'start of month') AS Compet, sum(QtdeHoraFalta) AS Minutes
      FROM Afastamento WHERE CodigoSit = 99 GROUP BY 1, 2, 3) A USING (CodigoEmpresa, CodigoFuncContr, Compet)
LEFT JOIN CalculoEvento C ON C.CodigoEmpresa = F.CodigoEmpresa AND C.CodigoPerCalculo = F.CodigoPerCalculo
  AND C.CodigoFuncContr = F.CodigoFuncContr AND C.CodigoEvento = 200
WHERE P.CodigoTipoCalc = 1 AND coalesce(C.ReferEvento, 0) <> A.Minutes;

-- A maternity leave begins at most 28 days before the birth, and the child is a dependant for income tax from its
-- month; no payroll counts a child for the family allowance before it is born.
SELECT 'a maternity leave has no newborn deducted for income tax from its birth', A.CodigoEmpresa, A.CodigoFuncContr,
       A.DataAfast
FROM Afastamento A
WHERE A.CodigoSit = 6
  AND NOT EXISTS (SELECT 1 FROM Dependente D
                  JOIN DependPerIR I USING (CodigoEmpresa, CodigoFuncContr, CodigoDepend)
                  WHERE D.CodigoEmpresa = A.CodigoEmpresa AND D.CodigoFuncContr = A.CodigoFuncContr
                    AND D.Parentesco = '01' AND D.DataNasc BETWEEN A.DataAfast AND date(A.DataAfast, '+28 days')
                    AND I.DataInicial BETWEEN date(D.DataNasc, 'start of month') AND D.DataNasc);

SELECT 'a payroll counts a child for the family allowance before its birth or past its age limit', F.CodigoEmpresa,
       F.CodigoPerCalculo, F.CodigoFuncContr, F.DependSF
FROM FuncPerCalculo F
JOIN PeriodoCalculo P USING (CodigoEmpresa, CodigoPerCalculo)
WHERE P.CodigoTipoCalc = 1
  AND F.DependSF > (SELECT count(*) FROM Dependente D
                    WHERE D.CodigoEmpresa = F.CodigoEmpresa AND D.CodigoFuncContr = F.CodigoFuncContr
                      AND D.IdadeLimSalFam > 0 AND D.DataNasc <= P.DataFinalFolha
                      AND date(D.DataNasc, '+' || D.IdadeLimSalFam || ' years') >= P.Compet);

-- The employer's share of a payslip (5041 on the month's pay with its vacation, 5043 on a 13th salary, December's own
-- payroll and an agreement's supplement to a termination included) is the employer's part of its tax rows, split by
-- the bases; 5042 is the part of 5041 on a vacation, which only a payslip with one has.
WITH Tax AS (
  SELECT I.CodigoEmpresa, I.CodigoPerCalculo, I.CodigoFuncContr, total(I.INSSParteEmp) AS Share,
         total(round(I.INSSParteEmp * coalesce(I.BaseINSS13Emp, 0)
                     / (coalesce(I.BaseINSSEmp, 0) + coalesce(I.BaseINSS13Emp, 0)), 2)) AS OnThirteenth
  FROM ImpostoCalculo I
  JOIN PeriodoCalculo P USING (CodigoEmpresa, CodigoPerCalculo)
  WHERE P.CodigoTipoCalc IN (1, 7, 21) AND coalesce(I.BaseINSSEmp, 0) + coalesce(I.BaseINSS13Emp, 0) > 0
  GROUP BY 1, 2, 3),
Line AS (
  SELECT CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, total(ValorEvento * (CodigoEvento <> 5042)) AS Share,
         total(ValorEvento * (CodigoEvento = 5041)) AS OnMonth,
         total(ValorEvento * (CodigoEvento = 5042)) AS OnVacation,
         total(ValorEvento * (CodigoEvento = 5043)) AS OnThirteenth
  FROM CalculoEvento
  WHERE CodigoEvento IN (5041, 5042, 5043)
  GROUP BY 1, 2, 3),
Vacation AS (
  SELECT C.CodigoEmpresa, C.CodigoPerCalculo, C.CodigoFuncContr
  FROM CalculoEvento C
  JOIN Evento E USING (CodigoEvento)
  JOIN PeriodoCalculo P USING (CodigoEmpresa, CodigoPerCalculo)
  WHERE P.CodigoTipoCalc = 1 AND E.CodigoEstrut GLOB '03.*' AND E.IncideINSS = 1 AND C.ValorEvento <> 0
  GROUP BY 1, 2, 3)
SELECT 'the employer''s share lines are not its tax rows'' part', T.*, L.Share, L.OnVacation, L.OnThirteenth
FROM Tax T
LEFT JOIN Line L USING (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr)
LEFT JOIN Vacation V USING (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr)
WHERE abs(T.Share - coalesce(L.Share, 0)) > 0.005 OR abs(T.OnThirteenth - coalesce(L.OnThirteenth, 0)) > 0.005
   OR (coalesce(L.OnVacation, 0) <> 0) <> (V.CodigoFuncContr IS NOT NULL AND T.Share <> 0)
   OR L.OnVacation > L.OnMonth + 0.005;

-- A line that bears the employer's share of a 13th salary says the twelfths that it pays and their months, so that a
-- company that pays on its revenue can split the share over them, an intermittent call's as any other.
SELECT 'a 13th salary''s employer share stands on a line without its twelfths', C.CodigoEmpresa, C.CodigoPerCalculo,
       C.CodigoFuncContr, C.ValorEvento
FROM CalculoEvento C
WHERE C.CodigoEvento = 5043 AND C.ValorEvento <> 0 AND (C.ReferEvento <= 0 OR coalesce(C.BaseEvento, 0) = 0);

-- The line of a 13th salary's twelfths codes one month of its year for each twelfth, in a digit of its base (the
-- first month last), as the 13th's own line counts them: 1 a month of work, 2 one of an indemnified notice.
WITH RECURSIVE Digit(CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, Rest, Normal, Notice, Other) AS (
  SELECT CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CAST(BaseEvento AS INTEGER), 0, 0, 0
  FROM CalculoEvento WHERE CodigoEvento = 5043 AND ReferEvento > 0
  UNION ALL
  SELECT CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, Rest / 10, Normal + (Rest % 10 = 1), Notice + (Rest % 10 = 2),
         Other + (Rest % 10 > 2)
  FROM Digit WHERE Rest > 0),
Months AS (
  SELECT CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, Normal, Notice, Other FROM Digit WHERE Rest = 0),
Twelfths AS (
  SELECT C.CodigoEmpresa, C.CodigoPerCalculo, C.CodigoFuncContr, C.ReferEvento AS Twelfths,
         (SELECT total(T.ReferEvento) FROM CalculoEvento T JOIN Evento E USING (CodigoEvento)
          WHERE T.CodigoEmpresa = C.CodigoEmpresa AND T.CodigoPerCalculo = C.CodigoPerCalculo
            AND T.CodigoFuncContr = C.CodigoFuncContr AND E.CodigoEstrut IN ('05.12.02.01')) AS OfNotice
  FROM CalculoEvento C
  WHERE C.CodigoEvento = 5043 AND C.ReferEvento > 0)
SELECT 'the months of a 13th salary are not its twelfths', T.*, M.Normal, M.Notice, M.Other
FROM Twelfths T
LEFT JOIN Months M USING (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr)
WHERE M.Normal IS NULL OR M.Normal + M.Notice <> T.Twelfths OR M.Notice <> T.OfNotice OR M.Other > 0;

-- A termination form declares the weekly rest on overtime and on commissions as the reflex of the rest on variable pay,
-- and night work as its own additional, not as the weekly rest of one paid by the hour or the day.
SELECT 'a termination form declares the rest on variable pay or night work in another field', CodigoEvento,
       CodigoEventoHomolognet
FROM Evento
WHERE (CodigoEvento IN (32, 52) AND CodigoEventoHomolognet IS NOT 30059)
   OR (CodigoEvento = 34 AND CodigoEventoHomolognet IS NOT 30055);

-- A rider's share of the transport voucher, 6 % of the salary of the days paid, is never more than its passes are
-- worth, and there is none without a pass.
SELECT 'a transport voucher share is more than its passes are worth', S.CodigoEmpresa, S.CodigoPerCalculo,
       S.CodigoFuncContr, S.ValorEvento, F.ValorEvento
FROM CalculoEvento S
LEFT JOIN CalculoEvento F ON F.CodigoEmpresa = S.CodigoEmpresa AND F.CodigoPerCalculo = S.CodigoPerCalculo
                         AND F.CodigoFuncContr = S.CodigoFuncContr AND F.CodigoEvento = 221
WHERE S.CodigoEvento = 220 AND S.ValorEvento > coalesce(F.ValorEvento, 0) + 0.005;

-- A rider on the clock gets for each line the passes of every day on which the clock shows it at work.
SELECT 'a transport voucher has not the passes of the days at work on the clock', V.CodigoEmpresa, V.CodigoFuncContr,
       V.CodigoLinhaVT, V.QtdePasse, L.QtdePasseDia * count(DISTINCT B.Data)
FROM FuncValeTransporte V
JOIN FuncLinhaVT L USING (CodigoEmpresa, CodigoFuncContr, CodigoLinhaVT)
JOIN ControlePontoDet C ON C.CodigoEmpresa = V.CodigoEmpresa AND C.CodigoFuncContr = V.CodigoFuncContr
                       AND V.Compet BETWEEN date(C.DataInicial, 'start of month') AND C.DataFinal
LEFT JOIN BatidaPonto B ON B.CodigoEmpresa = V.CodigoEmpresa AND B.CodigoFuncContr = V.CodigoFuncContr
                       AND B.Data BETWEEN C.DataInicial AND C.DataFinal
GROUP BY V.CodigoEmpresa, V.CodigoFuncContr, V.Compet, V.CodigoLinhaVT
HAVING V.QtdePasse <> L.QtdePasseDia * count(DISTINCT B.Data);

-- A month's meal vouchers are one for each day at work, of which the employee pays 2,20, and its overtime is at most
-- two hours on each (art. 59): the days of the month on which the schedule works, but the holidays of the payroll's
-- establishment, while the contract lasts, and neither absent, on leave nor in a vacation's rest.
WITH Line AS MATERIALIZED (
  SELECT C.CodigoEmpresa, C.CodigoFuncContr, W.CodigoEstab, C.CodigoEvento, C.ValorEvento, C.ReferEvento,
         max(P.Compet, F.DataAdm) AS First, min(date(P.Compet, '+1 month', '-1 day'), coalesce(F.DataDem, '9999-12-31'))
           AS Last
  FROM CalculoEvento C
  JOIN PeriodoCalculo P USING (CodigoEmpresa, CodigoPerCalculo)
  JOIN FuncContrato F USING (CodigoEmpresa, CodigoFuncContr)
  JOIN FuncPerCalculo K USING (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr)
  JOIN FuncLocal W ON W.CodigoEmpresa = C.CodigoEmpresa AND W.CodigoFuncContr = C.CodigoFuncContr
                  AND W.DataTransf = K.DataLocal
  WHERE P.CodigoTipoCalc = 1 AND C.CodigoEvento IN (30, 222)),
AtWork AS (
  SELECT L.*,
         (SELECT count(*) FROM Calendario D
          WHERE D.Data BETWEEN L.First AND L.Last
            AND NOT EXISTS (SELECT 1 FROM VFeriadoEstab H WHERE H.CodigoEmpresa = L.CodigoEmpresa
                              AND H.CodigoEstab = L.CodigoEstab AND H.Data = D.Data)
            AND EXISTS (SELECT 1 FROM EscalaDetalhe E JOIN Horario H USING (CodigoHorario)
                        WHERE H.TipoHorario = 1 AND E.Seq = (strftime('%w', D.Data) + 6) % 7 + 1
                          AND E.CodigoEscala = (SELECT S.CodigoEscala FROM FuncEscala S
                                                WHERE S.CodigoEmpresa = L.CodigoEmpresa
                                                  AND S.CodigoFuncContr = L.CodigoFuncContr AND S.DataInicial <= D.Data
                                                ORDER BY S.DataInicial DESC LIMIT 1))
            AND NOT EXISTS (SELECT 1 FROM Afastamento A
                            WHERE A.CodigoEmpresa = L.CodigoEmpresa AND A.CodigoFuncContr = L.CodigoFuncContr
                              AND D.Data BETWEEN A.DataAfast AND coalesce(A.DataTermino, '9999-12-31'))
            AND NOT EXISTS (SELECT 1 FROM VFeriasDescanso V
                            WHERE V.CodigoEmpresa = L.CodigoEmpresa AND V.CodigoFuncContr = L.CodigoFuncContr
                              AND D.Data BETWEEN V.DataInicio AND V.DataFim)) AS Days
  FROM Line L)
SELECT iif(CodigoEvento = 222, 'a meal voucher is not given for each day at work',
           'overtime is more than two hours a day at work'), CodigoEmpresa, CodigoFuncContr, First, ValorEvento,
       ReferEvento, Days
FROM AtWork
WHERE (CodigoEvento = 222 AND abs(ValorEvento - round(Days * 2.2, 2)) > 0.005)
   OR (CodigoEvento = 30 AND ReferEvento > 120 * Days);

-- The benefit operator's meal vouchers of a payslip are those that it deducts a fifth of.
SELECT 'the meal vouchers given are not those of the payslip', B.CodigoEmpresa, B.CodigoFuncContr, B.Compet,
       B.QtdeBeneficio, C.ValorEvento
FROM BeneficioQtdeDet B
JOIN PeriodoCalculo P ON P.CodigoEmpresa = B.CodigoEmpresa AND P.Compet = B.Compet AND P.CodigoTipoCalc = 1
LEFT JOIN CalculoEvento C ON C.CodigoEmpresa = B.CodigoEmpresa AND C.CodigoPerCalculo = P.CodigoPerCalculo
                         AND C.CodigoFuncContr = B.CodigoFuncContr AND C.CodigoEvento = 222
WHERE B.TipoBeneficio = 5 AND abs(B.QtdeBeneficio * B.ValorBeneficio / 5 - coalesce(C.ValorEvento, 0)) > 0.005;

-- The day of a work accident that stopped the worker is punched up to the accident, and no later.
SELECT 'a work accident''s day is not punched up to the accident', C.CodigoEmpresa, C.CodigoFuncContr, C.DataAcid,
       C.HoraAfast, max(B.HoraBatida)
FROM AcidTrab C
JOIN BatidaPonto B ON B.CodigoEmpresa = C.CodigoEmpresa AND B.CodigoFuncContr = C.CodigoFuncContr
                  AND B.Data = C.DataAcid
WHERE C.HouveAfast = 1
GROUP BY C.CodigoEmpresa, C.CodigoFuncContr, C.DataAcid, C.Seq
HAVING max(B.HoraBatida) % 1440 <> C.HoraAfast;

-- An hour of overtime is worth the hour and its event's percentage, which every overtime event in hours has.
SELECT 'an overtime event in hours has no percentage', CodigoEvento, DescrEvento
FROM Evento
WHERE (CodigoEstrut GLOB '01.01.08.*' OR CodigoEstrut GLOB '01.01.09.*') AND ReferEvento = 1
  AND coalesce(ValorCalculo, 0) <= 0;
