-- The events that the clerk registered for the monthly payrolls, as the stored lines show them: the life insurance,
-- the loan instalments and the health plan as fixed events, one for each run of months with the same amount (a raise
-- or a new age band starts another; the run of the latest month stays open while the contract runs), and the month's
-- overtime, night work, commissions and absences as variable events. Hours and absences are typed as hours, which the
-- calculation values; commissions as their amount.

WITH Monthly AS (
  SELECT C.CodigoEmpresa, C.CodigoFuncContr, C.CodigoEvento, C.ReferEvento, C.ValorEvento, P.Compet,
         CAST(strftime('%Y', P.Compet) AS INTEGER) * 12 + CAST(strftime('%m', P.Compet) AS INTEGER) AS MonthNumber
  FROM CalculoEvento C INDEXED BY CalculoEventoPorEvento
  JOIN PeriodoCalculo P ON P.CodigoEmpresa = C.CodigoEmpresa AND P.CodigoPerCalculo = C.CodigoPerCalculo
  WHERE P.CodigoTipoCalc = 1 AND C.CodigoEvento IN (224, 226, 240)
    -- Looked up by period and event, where a scan of every line would find the same.
    AND (C.CodigoEmpresa, C.CodigoPerCalculo) IN (SELECT CodigoEmpresa, CodigoPerCalculo FROM PeriodoCalculo
                                                  WHERE CodigoTipoCalc = 1)),
Runs AS (
  SELECT *, MonthNumber - row_number() OVER (PARTITION BY CodigoEmpresa, CodigoFuncContr, CodigoEvento, ValorEvento,
                                             ReferEvento ORDER BY MonthNumber) AS Run
  FROM Monthly),
Ranges AS (
  SELECT CodigoEmpresa, CodigoFuncContr, CodigoEvento, ReferEvento, ValorEvento, min(Compet) AS CompetInicial,
         max(Compet) AS CompetFinal
  FROM Runs GROUP BY CodigoEmpresa, CodigoFuncContr, CodigoEvento, ReferEvento, ValorEvento, Run),
Latest AS (
  SELECT CodigoEmpresa, max(Compet) AS Compet FROM PeriodoCalculo WHERE CodigoTipoCalc = 1 GROUP BY CodigoEmpresa)
INSERT INTO FuncEventoFixo (CodigoEmpresa, CodigoFuncContr, CodigoEvento, Seq, CompetInicial, CompetFinal, ReferEvento,
                            ValorEvento, CodigoOutEmp)
SELECT R.CodigoEmpresa, R.CodigoFuncContr, R.CodigoEvento,
       row_number() OVER (PARTITION BY R.CodigoEmpresa, R.CodigoFuncContr, R.CodigoEvento ORDER BY R.CompetInicial),
       R.CompetInicial, iif(F.DataDem IS NULL, nullif(R.CompetFinal, L.Compet), R.CompetFinal), R.ReferEvento,
       R.ValorEvento,
       iif(R.CodigoEvento = 240,
           (SELECT min(H.CodigoOutEmp) FROM FuncPlanoSaude H
            WHERE H.CodigoEmpresa = R.CodigoEmpresa AND H.CodigoFuncContr = R.CodigoFuncContr
              AND H.DataInicial <= date(R.CompetInicial, '+1 month', '-1 day')
              AND (H.DataFinal IS NULL OR H.DataFinal >= R.CompetInicial)), NULL)
FROM Ranges R
JOIN Latest L ON L.CodigoEmpresa = R.CodigoEmpresa
JOIN FuncContrato F ON F.CodigoEmpresa = R.CodigoEmpresa AND F.CodigoFuncContr = R.CodigoFuncContr;

INSERT INTO FuncEventoVariavel (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEvento, Seq, ReferEvento,
                                ValorEvento, OrigemDado)
SELECT C.CodigoEmpresa, C.CodigoPerCalculo, C.CodigoFuncContr, C.CodigoEvento, 1, C.ReferEvento,
       iif(E.ReferEvento = 1, 0, C.ValorEvento), 1
FROM CalculoEvento C INDEXED BY CalculoEventoPorEvento
JOIN Evento E ON E.CodigoEvento = C.CodigoEvento
JOIN PeriodoCalculo P ON P.CodigoEmpresa = C.CodigoEmpresa AND P.CodigoPerCalculo = C.CodigoPerCalculo
WHERE P.CodigoTipoCalc = 1 AND C.CodigoEvento IN (30, 34, 50, 200)
  -- Looked up by period and event, in the index's order, where a scan of every line would find the same.
  AND (C.CodigoEmpresa, C.CodigoPerCalculo) IN (SELECT CodigoEmpresa, CodigoPerCalculo FROM PeriodoCalculo
                                                WHERE CodigoTipoCalc = 1);
