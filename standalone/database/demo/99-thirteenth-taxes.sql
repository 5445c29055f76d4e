-- The taxes of the 13th salary of December and its guide (TipoGPS 2), one per establishment, from what the host's
-- calculation of it stored. The employer's parts fall on its whole base, as on a monthly payroll's; a company that
-- pays on revenue bears its rate on the share of the year's revenue that its option leaves, the months of 2026 in which
-- it paid on revenue taken together. A director's 13th is pay of the month that pays it: the employer's rate falls on
-- what the final payment adds to the year's advances, and on each advance in its own month (below). The household's
-- 13th salary has its tax rows as any other, but its domestic worker's guide instead (99-year-income-statements).

CREATE TEMP VIEW DemoThirteenthShare AS
SELECT E.CodigoEmpresa, coalesce((
  SELECT 1 - total(R.ReceitaBase) / total(R.ReceitaTotal)
  FROM ReceitaEmpresa R
  WHERE R.CodigoEmpresa = E.CodigoEmpresa AND R.Compet BETWEEN '2026-01-01' AND '2026-12-01' AND (
    SELECT PorteEmp FROM CfgEmpresaPyxOpcao O
    WHERE O.CodigoEmpresa = E.CodigoEmpresa AND O.DataOpcao <= date(R.Compet, '+1 month', '-1 day')
    ORDER BY DataOpcao DESC LIMIT 1) IN (10, 11)
  HAVING count(*) > 0), 1) AS Share
FROM Empresa E;

WITH Slip AS (
  SELECT C.CodigoEmpresa, C.CodigoPerCalculo, C.CodigoFuncContr, FL.CodigoEstab, FL.ClassifOrgan,
         FL.CodigoCentroCusto, C.BaseEvento AS Contribution, C.ValorEvento AS Inss,
         instr(W.Kind, 'director') > 0 AS Director,
         -- The whole 13th, its earnings, which the employer's parts fall on, a director's less the advances; the INSS
         -- line's base is the employee's contribution salary, held to the ceiling.
         (SELECT ValorEvento FROM CalculoEvento F
          WHERE (F.CodigoEmpresa, F.CodigoPerCalculo, F.CodigoFuncContr, F.CodigoEvento)
            = (C.CodigoEmpresa, C.CodigoPerCalculo, C.CodigoFuncContr, 5021))
           - iif(instr(W.Kind, 'director') > 0, (
               SELECT total(A.ValorEvento) FROM PeriodoCalculo Q
               JOIN CalculoEvento A ON A.CodigoEmpresa = Q.CodigoEmpresa AND A.CodigoPerCalculo = Q.CodigoPerCalculo
                                   AND A.CodigoFuncContr = C.CodigoFuncContr AND A.CodigoEvento = 5021
               WHERE Q.CodigoEmpresa = C.CodigoEmpresa AND Q.CodigoTipoCalc = 20
                 AND Q.Compet BETWEEN date(P.Compet, 'start of year') AND P.Compet), 0) AS Base,
         (SELECT BaseEvento FROM CalculoEvento F
          WHERE (F.CodigoEmpresa, F.CodigoPerCalculo, F.CodigoFuncContr, F.CodigoEvento)
            = (C.CodigoEmpresa, C.CodigoPerCalculo, C.CodigoFuncContr, 924)) AS BaseFgts,
         (SELECT ValorEvento FROM CalculoEvento F
          WHERE (F.CodigoEmpresa, F.CodigoPerCalculo, F.CodigoFuncContr, F.CodigoEvento)
            = (C.CodigoEmpresa, C.CodigoPerCalculo, C.CodigoFuncContr, 924)) AS Fgts
  FROM CalculoEvento C INDEXED BY CalculoEventoPorEvento
  JOIN PeriodoCalculo P USING (CodigoEmpresa, CodigoPerCalculo)
  JOIN FuncPerCalculo FP USING (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr)
  JOIN FuncLocal FL ON FL.CodigoEmpresa = C.CodigoEmpresa AND FL.CodigoFuncContr = C.CodigoFuncContr
                   AND FL.DataTransf = FP.DataLocal
  JOIN DemoEmployee W ON W.CodigoEmpresa = C.CodigoEmpresa AND W.CodigoFuncContr = C.CodigoFuncContr
  WHERE P.CodigoTipoCalc = 21 AND C.CodigoEvento = 904
    -- Looked up by period, in the index's order, where a scan of every line would find the same.
    AND (C.CodigoEmpresa, C.CodigoPerCalculo) IN (SELECT CodigoEmpresa, CodigoPerCalculo FROM PeriodoCalculo
                                                  WHERE CodigoTipoCalc = 21))
INSERT INTO ImpostoCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEstab, ClassifOrgan,
                            CodigoCentroCusto, BaseINSS13Func, BaseINSS13Emp, ValorINSS13, BaseFGTS13, ValorFGTS13,
                            INSSDirAuton, INSSParteEmp, INSSParteSAT, AcresFAP, INSSParteTerc)
SELECT CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEstab, ClassifOrgan, CodigoCentroCusto,
       Contribution, Base, Inss, coalesce(BaseFgts, 0), coalesce(Fgts, 0),
       iif(Director, round(Base * PercDirAuton / 100 * Share, 2), 0),
       iif(Director, 0, round(Base * PercParteEmp / 100 * Share, 2)),
       iif(Director, 0, round(Base * PercParteSAT / 100, 2)),
       iif(Director, 0, round(Base * PercParteSAT * (PercAcrescFAP - 1) / 100, 2)),
       iif(Director, 0, round(Base * PercParteTerc / 100, 2))
FROM Slip
CROSS JOIN GPS USING (CodigoEmpresa)
JOIN DemoThirteenthShare USING (CodigoEmpresa);

-- The twelfths of the 13th salary that fall in a maternity leave, the year's months with 15 days of it or more, are
-- maternity pay: the employer recovers from its guide what the 13th paid for them, on its lines of the leave's months,
-- salary and averages, as it does the maternity pay of the months.
UPDATE ImpostoCalculo AS I SET Deducao = T.Recovered
FROM (SELECT C.CodigoEmpresa, C.CodigoPerCalculo, C.CodigoFuncContr, round(total(C.ValorEvento), 2) AS Recovered
      FROM PeriodoCalculo P
      JOIN CalculoEvento C USING (CodigoEmpresa, CodigoPerCalculo)
      JOIN Evento E USING (CodigoEvento)
      WHERE P.CodigoTipoCalc = 21 AND E.CodigoEstrut GLOB '04.05.*'
      GROUP BY 1, 2, 3) T
WHERE I.CodigoEmpresa = T.CodigoEmpresa AND I.CodigoPerCalculo = T.CodigoPerCalculo
  AND I.CodigoFuncContr = T.CodigoFuncContr;

INSERT INTO DebitoGPS (CodigoEmpresa, DataLctoCtr, CodigoEstab, TipoGPS, DataFinal, DataVencimento, ValorSegurado,
                       ValorEmpresa, ValorTerceiro, ValorDeducao, ValorDebito, ValorSalContribFunc, ValorSalContribDir,
                       Terceiros, CodigoImposto)
SELECT I.CodigoEmpresa, P.Compet, I.CodigoEstab, 2, date(P.Compet, '+1 month', '-1 day'),
       (SELECT Due FROM DemoGpsDueDay WHERE Nominal = date(P.Compet, '+19 days')),
       round(sum(ValorINSS13), 2), round(sum(INSSParteEmp + INSSParteSAT + AcresFAP + INSSDirAuton), 2),
       round(sum(INSSParteTerc), 2), round(sum(Deducao), 2),
       round(sum(ValorINSS13 + INSSParteEmp + INSSParteSAT + AcresFAP + INSSDirAuton + INSSParteTerc - Deducao), 2),
       round(sum(iif(D.CodigoFuncContr IS NULL, BaseINSS13Emp, 0)), 2),
       round(sum(iif(D.CodigoFuncContr IS NULL, 0, BaseINSS13Emp)), 2),
       (SELECT PercParteTerc FROM GPS WHERE CodigoEmpresa = I.CodigoEmpresa),
       (SELECT CodigoImposto FROM DemoGpsCode C
        WHERE C.CodigoEmpresa = I.CodigoEmpresa AND C.CodigoEstab = I.CodigoEstab AND C.Compet = P.Compet)
FROM ImpostoCalculo I
JOIN PeriodoCalculo P USING (CodigoEmpresa, CodigoPerCalculo)
LEFT JOIN DemoDirector D USING (CodigoEmpresa, CodigoFuncContr)
WHERE P.CodigoTipoCalc = 21
  AND NOT EXISTS (SELECT 1 FROM DemoEmployee W
                  WHERE W.CodigoEmpresa = I.CodigoEmpresa AND W.CodigoFuncContr = I.CodigoFuncContr
                    AND instr(W.Traits, 'domestic'))
GROUP BY I.CodigoEmpresa, P.Compet, I.CodigoEstab;

-- The advance of November bears no income tax, and no INSS but a director's: its tax rows hold its FGTS, which the
-- month that paid it deposits, with the workplace of the period as the other calculations' rows have it.
INSERT INTO ImpostoCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEstab, ClassifOrgan,
                            CodigoCentroCusto, BaseFGTS13, ValorFGTS13)
SELECT C.CodigoEmpresa, C.CodigoPerCalculo, C.CodigoFuncContr, FL.CodigoEstab, FL.ClassifOrgan, FL.CodigoCentroCusto,
       C.BaseEvento, C.ValorEvento
FROM CalculoEvento C INDEXED BY CalculoEventoPorEvento
JOIN FuncPerCalculo FP USING (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr)
JOIN FuncLocal FL ON FL.CodigoEmpresa = C.CodigoEmpresa AND FL.CodigoFuncContr = C.CodigoFuncContr
                 AND FL.DataTransf = FP.DataLocal
JOIN DemoEmployee W ON W.CodigoEmpresa = C.CodigoEmpresa AND W.CodigoFuncContr = C.CodigoFuncContr
WHERE C.CodigoEvento = 924
  -- Looked up by period, in the index's order, where a scan of every line would find the same.
  AND (C.CodigoEmpresa, C.CodigoPerCalculo) IN (SELECT CodigoEmpresa, CodigoPerCalculo FROM PeriodoCalculo
                                                WHERE CodigoTipoCalc = 20);

-- A director's 13th salary is pay of the month that pays it: the advance bears what November's payrolls left of the
-- ceiling, and the employer's rate on the whole advance at the month's share that revenue leaves, which its tax row
-- holds and the month's guide of its workplace collects with what they withheld and bore, declaring the advance with
-- the directors' pay.
UPDATE ImpostoCalculo AS I SET BaseINSS13Func = C.BaseEvento, ValorINSS13 = C.ValorEvento
FROM CalculoEvento C
JOIN PeriodoCalculo P USING (CodigoEmpresa, CodigoPerCalculo)
WHERE P.CodigoTipoCalc = 20 AND C.CodigoEvento = 904 AND C.ValorEvento > 0
  AND I.CodigoEmpresa = C.CodigoEmpresa AND I.CodigoPerCalculo = C.CodigoPerCalculo
  AND I.CodigoFuncContr = C.CodigoFuncContr;

UPDATE ImpostoCalculo AS I
SET BaseINSS13Emp = C.ValorEvento, INSSDirAuton = round(C.ValorEvento * G.PercDirAuton / 100 * coalesce(S.Share, 1), 2)
FROM CalculoEvento C
JOIN PeriodoCalculo P USING (CodigoEmpresa, CodigoPerCalculo)
JOIN DemoDirector D USING (CodigoEmpresa, CodigoFuncContr)
JOIN GPS G USING (CodigoEmpresa)
LEFT JOIN DemoPayrollShare S USING (CodigoEmpresa, Compet)
WHERE P.CodigoTipoCalc = 20 AND C.CodigoEvento = 5021 AND C.ValorEvento > 0
  AND I.CodigoEmpresa = C.CodigoEmpresa AND I.CodigoPerCalculo = C.CodigoPerCalculo
  AND I.CodigoFuncContr = C.CodigoFuncContr;

UPDATE DebitoGPS AS G
SET ValorSegurado = round(G.ValorSegurado + A.Inss, 2), ValorEmpresa = round(G.ValorEmpresa + A.Employer, 2),
    ValorDebito = round(G.ValorDebito + A.Inss + A.Employer, 2),
    ValorSalContribDir = round(G.ValorSalContribDir + A.Pay, 2)
FROM (SELECT I.CodigoEmpresa, P.Compet, I.CodigoEstab, round(total(I.ValorINSS13), 2) AS Inss,
             round(total(I.INSSDirAuton), 2) AS Employer, round(total(I.BaseINSS13Emp), 2) AS Pay
      FROM ImpostoCalculo I
      JOIN PeriodoCalculo P USING (CodigoEmpresa, CodigoPerCalculo)
      WHERE P.CodigoTipoCalc = 20 AND (I.ValorINSS13 > 0 OR I.INSSDirAuton > 0 OR I.BaseINSS13Emp > 0)
      GROUP BY 1, 2, 3) A
WHERE G.CodigoEmpresa = A.CodigoEmpresa AND G.DataLctoCtr = A.Compet AND G.CodigoEstab = A.CodigoEstab
  AND G.CodigoOutEmp IS NULL AND G.TipoGPS = 1;
