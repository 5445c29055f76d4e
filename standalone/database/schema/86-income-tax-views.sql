-- The income tax withheld, as the income-tax calculation gathers it from the stored payroll and payments, and the
-- DARF debts that it makes of it.

-- The income tax withheld from employees: one row for each income-tax line of a calculation, dated on its payment.
-- Monthly payrolls, terminations, the 13th salary, advances and profit sharing give the lines of their periods. A
-- vacation gives those of its receipt, paid on the receipt's own date: sequence 1, and 2 when the third is paid apart
-- (later sequences are instalments of sequence 1). The payslip's copy of those lines is left out.
--
--   TipoIRRF    1 monthly, 2 vacation, 3 13th salary, 4 profit sharing, 6 profit sharing on termination,
--               7 intermittent work
--   OrigemIRRF  1 monthly payroll, 2 complementary payroll, 3 salary advance, 5 vacation, 6 collective vacation,
--               8 termination, 9 its supplement, 11 13th salary, 14 profit sharing, 16 intermittent work
--
-- The DARF code is that of work with an employment bond, 0561-07, but for a director's pay (contract types 04 and 08),
-- which is work without one, 0588-06, and for profit sharing, 3562-01.
--
-- Compet is the month of the payroll that the income belongs to: a vacation's is the month in which its rest begins.
-- CodigoEstab and ClassifOrgan are the workplace at the end of that payroll, or on the first day of rest.
--
-- A condition on DataPgto reaches the periods and receipts before their lines are read: the periods' payment date is
-- known before their lines are joined, and both halves give it without a column's affinity.
CREATE VIEW VIRRFFuncionario AS
WITH Line AS NOT MATERIALIZED (
  SELECT C.CodigoEmpresa, C.CodigoFuncContr, PC.Compet, PC.DataFinalFolha AS DataRef,
         coalesce(R.DataPgtoResc, FP.DataPgtoFolha, PC.DataPgto) AS DataPgto, V.CodigoEstrut,
         TC.TipoContr = '09' AS Intermitente, coalesce(TC.TipoContr IN ('04', '08'), 0) AS Diretor,
         CASE
           WHEN R.Complementar = 1 THEN 8
           WHEN R.Complementar > 1 THEN 9
           WHEN PC.CodigoTipoCalc IN (5, 7, 9) THEN 2
           WHEN PC.CodigoTipoCalc = 10 THEN 3
           WHEN PC.CodigoTipoCalc = 12 THEN 14
           WHEN PC.CodigoTipoCalc IN (20, 21, 22, 23) THEN 11
           WHEN TC.TipoContr = '09' THEN 16
           ELSE 1
         END AS OrigemIRRF,
         FP.DependIR AS NumeroDepend, C.BaseEvento AS BaseIRRF, C.ValorEvento AS ValorIRRF
  FROM PeriodoCalculo PC
  CROSS JOIN FuncPerCalculo FP ON FP.CodigoEmpresa = PC.CodigoEmpresa AND FP.CodigoPerCalculo = PC.CodigoPerCalculo
  LEFT JOIN Rescisao R ON R.CodigoEmpresa = FP.CodigoEmpresa AND R.CodigoFuncContr = FP.CodigoFuncContr
                      AND R.CodigoPerCalculo = FP.CodigoPerCalculo
                      AND R.Complementar = (SELECT min(Complementar) FROM Rescisao
                                            WHERE CodigoEmpresa = FP.CodigoEmpresa
                                              AND CodigoFuncContr = FP.CodigoFuncContr
                                              AND CodigoPerCalculo = FP.CodigoPerCalculo)
  CROSS JOIN Evento V
  CROSS JOIN CalculoEvento C ON C.CodigoEmpresa = FP.CodigoEmpresa AND C.CodigoPerCalculo = FP.CodigoPerCalculo
                            AND C.CodigoFuncContr = FP.CodigoFuncContr AND C.CodigoEvento = V.CodigoEvento
  JOIN FuncContrato FC ON FC.CodigoEmpresa = C.CodigoEmpresa AND FC.CodigoFuncContr = C.CodigoFuncContr
  LEFT JOIN TipoContrato TC ON TC.CodigoTipoContr = FC.CodigoTipoContr
  WHERE V.CodigoEstrut GLOB '98.03.*' AND V.CodigoEstrut NOT IN ('98.03.02', '98.03.04', '98.03.05')
  UNION ALL
  SELECT RF.CodigoEmpresa, RF.CodigoFuncContr, date(RF.DataInicialFerias, 'start of month'), RF.DataInicialFerias,
         coalesce(RF.DataPgto, NULL), V.CodigoEstrut, 0,
         (SELECT coalesce(TC.TipoContr IN ('04', '08'), 0) FROM FuncContrato FC
          LEFT JOIN TipoContrato TC ON TC.CodigoTipoContr = FC.CodigoTipoContr
          WHERE FC.CodigoEmpresa = RF.CodigoEmpresa AND FC.CodigoFuncContr = RF.CodigoFuncContr),
         iif(RF.TipoRecibo = 2, 6, 5),
         (SELECT BaseEvento FROM FeriasEvento
          WHERE CodigoEmpresa = E.CodigoEmpresa AND CodigoFuncContr = E.CodigoFuncContr AND DataInicial = E.DataInicial
            AND DataInicialFerias = E.DataInicialFerias AND SeqReciboFerias = E.SeqReciboFerias AND CodigoEvento = 5020),
         E.BaseEvento, E.ValorEvento
  FROM ReciboFerias RF
  JOIN FeriasEvento E ON E.CodigoEmpresa = RF.CodigoEmpresa AND E.CodigoFuncContr = RF.CodigoFuncContr
                     AND E.DataInicial = RF.DataInicial AND E.DataInicialFerias = RF.DataInicialFerias
                     AND E.SeqReciboFerias = RF.SeqReciboFerias
  JOIN Evento V ON V.CodigoEvento = E.CodigoEvento
  WHERE V.CodigoEstrut IN ('98.03.02', '98.03.04', '98.03.05')
    AND (RF.SeqReciboFerias = 1
      OR RF.SeqReciboFerias = 2 AND (SELECT PagaUmTerco FROM ReciboFerias
                                     WHERE CodigoEmpresa = RF.CodigoEmpresa AND CodigoFuncContr = RF.CodigoFuncContr
                                       AND DataInicial = RF.DataInicial AND DataInicialFerias = RF.DataInicialFerias
                                       AND SeqReciboFerias = 1) = 0)),
Kind AS NOT MATERIALIZED (
  SELECT L.*,
         CASE
           WHEN CodigoEstrut IN ('98.03.02', '98.03.04', '98.03.05') THEN 2
           WHEN CodigoEstrut = '98.03.03' THEN 3
           WHEN CodigoEstrut = '98.03.06' THEN 4
           WHEN CodigoEstrut = '98.03.08' THEN 6
           WHEN Intermitente THEN 7
           ELSE 1
         END AS TipoIRRF
  FROM Line L)
SELECT K.CodigoEmpresa, K.CodigoFuncContr, K.Compet, K.DataPgto, K.TipoIRRF, K.OrigemIRRF,
       coalesce(K.NumeroDepend, 0) AS NumeroDepend, K.BaseIRRF, K.ValorIRRF,
       CASE WHEN K.TipoIRRF IN (4, 6) THEN 3562 WHEN K.Diretor THEN 588 ELSE 561 END AS CodigoImposto,
       CASE WHEN K.TipoIRRF IN (4, 6) THEN 1 WHEN K.Diretor THEN 6 ELSE 7 END AS VariacaoImposto,
       FL.CodigoEstab, FL.ClassifOrgan
FROM Kind K
LEFT JOIN FuncLocal FL ON FL.CodigoEmpresa = K.CodigoEmpresa AND FL.CodigoFuncContr = K.CodigoFuncContr
                      AND FL.DataTransf = (SELECT max(DataTransf) FROM FuncLocal
                                           WHERE CodigoEmpresa = K.CodigoEmpresa AND CodigoFuncContr = K.CodigoFuncContr
                                             AND DataTransf <= K.DataRef)
WHERE K.BaseIRRF > 0 OR K.ValorIRRF > 0;

-- The income tax withheld from self-employed workers and from other companies, one row for each payment. A bill's
-- code without a variation is paid under variation 1.
CREATE VIEW VIRRFPagamento AS
SELECT CodigoEmpresa, 'T' AS Origem, CodigoTerc AS CodigoPagto, Compet, Seq, DataPgto, 588 AS CodigoImposto,
       6 AS VariacaoImposto, IRRetido AS ValorIRRF
FROM VTerceiroPgto
WHERE IRRetido > 0
UNION ALL
SELECT P.CodigoEmpresa, 'O', P.CodigoOutEmp, P.Compet, P.Seq, P.DataPgto, P.CodigoImpostoIRRF,
       coalesce(P.VariacaoImpostoIRRF, 1), S.IRRetido
FROM OutraEmpPgto P
JOIN OutraEmpPgtoServico S USING (CodigoEmpresa, CodigoOutEmp, Compet, Seq)
WHERE S.IRRetido > 0;

-- The DARF debts that the income-tax calculation makes of what was withheld: one for each company, tax and variation
-- and month of payment, paid by the head office by the 20th of the next month, or by the working day before it when
-- that is a Saturday, a Sunday or a holiday of the head office. The demo stores them in DebitoFederal; an income tax that was
-- not withheld in a month gives no debt.
CREATE VIEW VDebitoIRRF AS
WITH Withheld AS NOT MATERIALIZED (
  SELECT CodigoEmpresa, CodigoImposto, VariacaoImposto, DataPgto, ValorIRRF FROM VIRRFFuncionario
  UNION ALL
  SELECT CodigoEmpresa, CodigoImposto, VariacaoImposto, DataPgto, ValorIRRF FROM VIRRFPagamento),
Month AS (
  SELECT CodigoEmpresa, CodigoImposto, VariacaoImposto, date(DataPgto, 'start of month') AS DataLctoCtr,
         round(total(ValorIRRF), 2) AS ValorDebito
  FROM Withheld
  WHERE DataPgto IS NOT NULL AND CodigoImposto IS NOT NULL
  GROUP BY CodigoEmpresa, CodigoImposto, VariacaoImposto, date(DataPgto, 'start of month')
  HAVING ValorDebito > 0),
-- The 20th of the next month and the ten days before it, of which the due date is the last working one.
DayBefore(Days) AS (VALUES (0), (1), (2), (3), (4), (5), (6), (7), (8), (9), (10)),
Office AS (SELECT M.*, (SELECT min(CodigoEstab) FROM Estab WHERE CodigoEmpresa = M.CodigoEmpresa) AS CodigoEstab
           FROM Month M)
SELECT CodigoEmpresa, CodigoEstab, CodigoImposto, VariacaoImposto, DataLctoCtr,
       date(DataLctoCtr, '+1 month', '-1 day') AS DataFinal,
       (SELECT max(Day) FROM (SELECT date(M.DataLctoCtr, '+1 month', (19 - Days) || ' days') AS Day FROM DayBefore)
        WHERE strftime('%w', Day) NOT IN ('0', '6')
          AND NOT EXISTS (SELECT 1 FROM VFeriadoEstab H
                          WHERE H.CodigoEmpresa = M.CodigoEmpresa AND H.CodigoEstab = M.CodigoEstab AND H.Data = Day))
         AS DataVencimento,
       'PYX-IRRF(' || CodigoEmpresa || ';' || CodigoImposto || '-' || printf('%02d', VariacaoImposto) || ';'
         || strftime('%m/%Y', DataLctoCtr) || ')' AS ChaveOrigem,
       ValorDebito
FROM Office M;

-- The spans in which each dependant counts for income tax: those of DependPerIR, as the payroll's income tax counts
-- them, each cut short on the eve of the day on which the dependant reaches its income-tax age limit, IdadeLimIR years
-- after its birth (the last day of the month for one born on a day that the month lacks). A dependant without a limit
-- or a birth date never counts.
CREATE VIEW VDependenteIR AS
WITH AgeLimit AS NOT MATERIALIZED (
  SELECT D.CodigoEmpresa, D.CodigoFuncContr, D.CodigoDepend, D.DataNasc,
         date(D.DataNasc, 'start of month', '+' || (D.IdadeLimIR * 12) || ' months') AS LimitMonth
  FROM Dependente D
  WHERE D.IdadeLimIR > 0 AND D.DataNasc IS NOT NULL)
SELECT L.CodigoEmpresa, L.CodigoFuncContr, L.CodigoDepend, IR.DataInicial,
       min(coalesce(IR.DataFinal, '9999-12-31'),
           date(min(date(L.LimitMonth, '+' || (CAST(strftime('%d', L.DataNasc) AS INTEGER) - 1) || ' days'),
                    date(L.LimitMonth, '+1 month', '-1 day')), '-1 day')) AS DataFinal
FROM AgeLimit L
JOIN DependPerIR IR ON IR.CodigoEmpresa = L.CodigoEmpresa AND IR.CodigoFuncContr = L.CodigoFuncContr
                   AND IR.CodigoDepend = L.CodigoDepend;
