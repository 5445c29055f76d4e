-- The FGTS of the stored payrolls: what each establishment owes for each month and what it collected, the guides of
-- the terminations, and what the workers' accounts hold besides: a withdrawal (the JAM rates are
-- 15-fgts-interest-rates.sql's, the balances taken over 84-fgts-balances-taken-over.sql's).
-- It runs after the host has calculated the 13th salary, whose deposits it takes too. The deposits are those that the
-- payroll stored: nothing here is calculated again.

-- Each contract's deposits of a month: the monthly payroll's (its FGTS base and deposit, the 13th salary paid by a
-- termination apart), and those of the 13th salary's advance and payment; and, apart, those of a collective agreement's
-- complementary payroll, which its own guide collects.
CREATE TEMP TABLE DemoDeposit (
  CodigoEmpresa INTEGER, CodigoFuncContr INTEGER, CodigoEstab INTEGER, Compet DATE, TipoFGTS INTEGER, Base REAL,
  Deposit REAL, Complementary INTEGER
);
WITH Monthly AS MATERIALIZED (
  -- The month's deposits and those of the 13th salary, summed in one pass over the monthly payroll's taxes.
  SELECT CodigoEmpresa, CodigoFuncContr, CodigoEstab, Compet, sum(BaseFGTSNorm) AS Base,
         sum(ValorFGTSNorm) AS Deposit, sum(BaseFGTS13) AS Base13, sum(ValorFGTS13) AS Deposit13
  FROM ImpostoCalculo
  JOIN PeriodoCalculo USING (CodigoEmpresa, CodigoPerCalculo)
  WHERE CodigoTipoCalc = 1
  GROUP BY 1, 2, 3, 4)
INSERT INTO DemoDeposit
SELECT CodigoEmpresa, CodigoFuncContr, CodigoEstab, Compet, 1, round(Base, 2), round(Deposit, 2), 0
FROM Monthly
WHERE Deposit > 0
UNION ALL
SELECT CodigoEmpresa, CodigoFuncContr, CodigoEstab, Compet, 2, round(Base13, 2), round(Deposit13, 2), 0
FROM Monthly
WHERE Deposit13 > 0
UNION ALL
SELECT C.CodigoEmpresa, C.CodigoFuncContr,
       (SELECT L.CodigoEstab FROM FuncLocal L
        WHERE L.CodigoEmpresa = C.CodigoEmpresa AND L.CodigoFuncContr = C.CodigoFuncContr
          AND L.DataTransf <= P.DataFinalFolha
        ORDER BY L.DataTransf DESC LIMIT 1),
       P.Compet, iif(P.CodigoTipoCalc = 20, 3, 2), C.BaseEvento, C.ValorEvento, 0
FROM CalculoEvento C INDEXED BY CalculoEventoPorEvento
JOIN PeriodoCalculo P USING (CodigoEmpresa, CodigoPerCalculo)
JOIN Evento E USING (CodigoEvento)
WHERE P.CodigoTipoCalc IN (20, 21) AND E.CodigoEstrut = '98.01.04' AND C.ValorEvento > 0
  -- Looked up by period and event, in the index's order, where a scan of every line would find the same.
  AND (C.CodigoEmpresa, C.CodigoPerCalculo) IN (SELECT CodigoEmpresa, CodigoPerCalculo FROM PeriodoCalculo
                                                WHERE CodigoTipoCalc IN (20, 21))
  AND C.CodigoEvento IN (SELECT CodigoEvento FROM Evento WHERE CodigoEstrut = '98.01.04')
UNION ALL
-- A collective agreement's complementary payroll deposits in its own month: kind 5, the 13th salary's apart.
SELECT C.CodigoEmpresa, C.CodigoFuncContr,
       (SELECT L.CodigoEstab FROM FuncLocal L
        WHERE L.CodigoEmpresa = C.CodigoEmpresa AND L.CodigoFuncContr = C.CodigoFuncContr
          AND L.DataTransf <= P.DataFinalFolha
        ORDER BY L.DataTransf DESC LIMIT 1),
       P.Compet, iif(E.CodigoEstrut = '98.01.01', 5, 2), C.BaseEvento, C.ValorEvento, 1
FROM PeriodoCalculo P
CROSS JOIN CalculoEvento C USING (CodigoEmpresa, CodigoPerCalculo)
CROSS JOIN Evento E USING (CodigoEvento)
WHERE P.CodigoTipoCalc = 7 AND P.CodigoSindDissidioEmp IS NOT NULL AND E.CodigoEstrut IN ('98.01.01', '98.01.04')
  AND C.ValorEvento > 0;

-- One debit per establishment and month, and one more for a complementary payroll's deposits, due on the 20th of the
-- next month (Lei 8.036/90 art. 15), a household employer's on the 7th with its INSS (LC 150/2015 art. 35), brought
-- forward to the working day before when that day is a weekend or a holiday.
CREATE TEMP TABLE DemoDebit AS
SELECT CodigoEmpresa, row_number() OVER (PARTITION BY CodigoEmpresa ORDER BY Compet, CodigoEstab, Complementary)
         AS ChaveDebitoFGTS, CodigoEstab, Compet, Complementary,
       coalesce((SELECT Due FROM DemoGpsDueDay WHERE Nominal = Day), Day) AS Due, Deposit
FROM (SELECT D.CodigoEmpresa, D.CodigoEstab, D.Compet, D.Complementary, round(sum(D.Deposit), 2) AS Deposit,
             date(D.Compet, '+1 month', iif(E.TipoInscr = 1, '+6 days', '+19 days')) AS Day
      FROM DemoDeposit D
      JOIN Estab E USING (CodigoEmpresa, CodigoEstab)
      GROUP BY D.CodigoEmpresa, D.CodigoEstab, D.Compet, D.Complementary);
INSERT INTO DebitoFGTS (CodigoEmpresa, ChaveDebitoFGTS, CodigoEstab, DataLctoCtr, DataVencimento, ValorDebito)
SELECT CodigoEmpresa, ChaveDebitoFGTS, CodigoEstab, Compet, Due, Deposit FROM DemoDebit;

-- Every debit was collected in full, but those of the latest month and after, which are not yet due, and August's of
-- the second establishment of each company, which is in arrears.
INSERT INTO DebitoFGTSFunc (CodigoEmpresa, ChaveDebitoFGTS, CodigoFuncContr, TipoFGTS, BaseCalculo, ValorDevido,
                            ValorCredito)
SELECT D.CodigoEmpresa, B.ChaveDebitoFGTS, D.CodigoFuncContr, D.TipoFGTS, D.Base, D.Deposit,
       iif(D.Compet >= (SELECT max(Compet) FROM DemoMonth) OR (D.Compet = '2026-08-01' AND D.CodigoEstab = 2), 0,
           D.Deposit)
FROM DemoDeposit D
JOIN DemoDebit B ON B.CodigoEmpresa = D.CodigoEmpresa AND B.CodigoEstab = D.CodigoEstab AND B.Compet = D.Compet
                AND B.Complementary = D.Complementary;

-- Each establishment keeps its accounts in the bank and agency of the company's payments, but the second of a company,
-- which centralises them in its first.
UPDATE CfgEstabPyx
SET CentralFGTS = iif(CodigoEstab = 1, 1, 2), CodigoEstCentrFGTS = iif(CodigoEstab = 1, NULL, 1),
    CodigoBancoFGTS = iif(CodigoEstab = 1, iif(CodigoEmpresa = 2, 902, 901), NULL),
    NumeroAgenciaFGTS = iif(CodigoEstab = 1, iif(CodigoEmpresa = 3, 1202, 1201), NULL);

-- The first employee drew 5.000,00 to buy a home.
INSERT INTO SaqueFGTS (CodigoEmpresa, CodigoFuncContr, DataSaque, CodigoSaque, ValorSaque)
SELECT CodigoEmpresa, CodigoFuncContr, '2026-06-15', '07', 5000
FROM DemoEmployee
WHERE N = 1 AND DataAdm < '2025-10-01' AND Kind NOT IN ('director', 'intern');

-- A termination's guide collects what its month's payroll deposited for the leaver, the deposits of the month before
-- when the termination comes before they are due, and the fine. The month's deposit holds that of the notice paid in
-- lieu, which the guide shows apart: the FGTS rate of the termination on its notice lines. Those deposits count as
-- collected through it. A supplement's month is that of the payroll that pays it.
CREATE TEMP TABLE DemoGuide AS
SELECT R.CodigoEmpresa, R.CodigoFuncContr, R.Complementar, R.DataResc, R.DataPgtoResc, R.Compet,
       (SELECT total(ValorDevido) FROM DebitoFGTSFunc F JOIN DebitoFGTS D USING (CodigoEmpresa, ChaveDebitoFGTS)
        WHERE F.CodigoEmpresa = R.CodigoEmpresa AND F.CodigoFuncContr = R.CodigoFuncContr AND R.Complementar = 1
          AND D.DataLctoCtr = date(R.DataResc, 'start of month', '-1 month') AND D.DataVencimento > R.DataResc)
         AS MonthBefore,
       (SELECT total(ValorDevido) FROM DebitoFGTSFunc F JOIN DebitoFGTS D USING (CodigoEmpresa, ChaveDebitoFGTS)
        WHERE F.CodigoEmpresa = R.CodigoEmpresa AND F.CodigoFuncContr = R.CodigoFuncContr
          AND D.DataLctoCtr = R.Compet) AS ItsMonth,
       (SELECT round(total(E.ValorEvento) * coalesce(
                       (SELECT F.ReferEvento FROM RescisaoEvento F JOIN Evento V USING (CodigoEvento)
                        WHERE F.CodigoEmpresa = R.CodigoEmpresa AND F.CodigoFuncContr = R.CodigoFuncContr
                          AND F.Complementar = R.Complementar AND V.CodigoEstrut = '98.01.01'), 0) / 100, 2)
        FROM RescisaoEvento E JOIN Evento USING (CodigoEvento)
        WHERE E.CodigoEmpresa = R.CodigoEmpresa AND E.CodigoFuncContr = R.CodigoFuncContr
          AND E.Complementar = R.Complementar AND CodigoEstrut GLOB '05.02.*' AND IncideFGTS = 1) AS Notice,
       (SELECT total(ValorEvento) FROM RescisaoEvento E JOIN Evento USING (CodigoEvento)
        WHERE E.CodigoEmpresa = R.CodigoEmpresa AND E.CodigoFuncContr = R.CodigoFuncContr
          AND E.Complementar = R.Complementar AND CodigoEstrut = '98.01.10') AS Fine
FROM (SELECT T.*, iif(T.Complementar > 1, (SELECT P.Compet FROM PeriodoCalculo P
                                            WHERE P.CodigoEmpresa = T.CodigoEmpresa
                                              AND P.CodigoPerCalculo = T.CodigoPerCalculo),
                      date(T.DataResc, 'start of month')) AS Compet
      FROM Rescisao T) R;
CREATE INDEX temp.DemoGuideByContract ON DemoGuide (CodigoEmpresa, CodigoFuncContr);

UPDATE Rescisao AS R
SET ValorMesAnt = G.MonthBefore, ValorMes = round(G.ItsMonth - G.Notice, 2), ValorInden = G.Notice, ValorMulta = G.Fine
FROM DemoGuide G
WHERE G.CodigoEmpresa = R.CodigoEmpresa AND G.CodigoFuncContr = R.CodigoFuncContr
  AND G.Complementar = R.Complementar;

UPDATE DebitoFGTSFunc AS F
SET ValorCredito = ValorDevido
FROM DebitoFGTS D, DemoGuide R
WHERE D.CodigoEmpresa = F.CodigoEmpresa AND D.ChaveDebitoFGTS = F.ChaveDebitoFGTS
  AND R.CodigoEmpresa = F.CodigoEmpresa AND R.CodigoFuncContr = F.CodigoFuncContr
  AND (D.DataLctoCtr = R.Compet
       OR (R.Complementar = 1 AND D.DataLctoCtr = date(R.DataResc, 'start of month', '-1 month')
           AND D.DataVencimento > R.DataResc));

-- What a termination's guide collects is no longer the month's guide's to collect: each debit keeps its contracts'
-- shares, but its own guide collects the rest of them, so that no deposit is paid twice.
UPDATE DebitoFGTS AS D
SET ValorDebito = round(D.ValorDebito - G.Collected, 2)
FROM (SELECT F.CodigoEmpresa, F.ChaveDebitoFGTS, total(F.ValorDevido) AS Collected
      FROM DebitoFGTSFunc F
      JOIN DebitoFGTS B USING (CodigoEmpresa, ChaveDebitoFGTS)
      WHERE EXISTS (SELECT 1 FROM DemoGuide R
                    WHERE R.CodigoEmpresa = F.CodigoEmpresa AND R.CodigoFuncContr = F.CodigoFuncContr
                      AND (B.DataLctoCtr = R.Compet
                           OR (R.Complementar = 1 AND B.DataLctoCtr = date(R.DataResc, 'start of month', '-1 month')
                               AND B.DataVencimento > R.DataResc)))
      GROUP BY 1, 2) G
WHERE G.CodigoEmpresa = D.CodigoEmpresa AND G.ChaveDebitoFGTS = D.ChaveDebitoFGTS;

-- The first termination of the last company was collected a month after its payment, or on the last working day
-- before (27-pay-days.sql): each box bears the JAM of that month.
UPDATE Rescisao AS R
SET DataCalcAtrasoGRFC = (SELECT Workday FROM DemoWorkday WHERE Data = date(DataPgtoResc, '+1 month')),
    JAMMesAnt = round(ValorMesAnt * J.TaxaJAM / 100, 2), JAMMes = round(ValorMes * J.TaxaJAM / 100, 2),
    JAMInden = round(ValorInden * J.TaxaJAM / 100, 2), JAMMulta = round(ValorMulta * J.TaxaJAM / 100, 2)
FROM TaxaJAM J
WHERE J.TipoMoeda = 6 AND J.Compet = date(R.DataPgtoResc, '+1 month', 'start of month')
  AND (R.CodigoEmpresa, R.CodigoFuncContr, R.Complementar) =
      (SELECT CodigoEmpresa, CodigoFuncContr, Complementar FROM Rescisao
       WHERE CodigoEmpresa = (SELECT max(CodigoEmpresa) FROM Rescisao)
       ORDER BY DataResc, CodigoFuncContr LIMIT 1);
