-- The salary advance that a month's payslip takes back (60-deductions.sql) was paid on the 20th, or on the working day
-- before it (27-pay-days.sql), by a voucher, settled in one instalment of that month. A vacation bonus of the same day
-- keeps its sequence: the vouchers of earlier scripts are read as main.Vale, since these are written beside the
-- provisions (kScriptsAside), into a table of their own until they are stored.
INSERT INTO Vale (CodigoEmpresa, CodigoFuncContr, DataVale, Seq, ValorBruto, ValorLiquido, NumeroParcela, NumeroDcto,
                  CodigoTipoVale)
SELECT P.CodigoEmpresa, P.CodigoFuncContr, D.Day,
       1 + (SELECT count(*) FROM main.Vale V
            WHERE V.CodigoEmpresa = P.CodigoEmpresa AND V.CodigoFuncContr = P.CodigoFuncContr
              AND V.DataVale = D.Day),
       E.ValorEvento, E.ValorEvento, 1, printf('AD-%s-%05d', strftime('%Y%m', P.Compet), P.N), 1
FROM CalculoEvento E INDEXED BY CalculoEventoPorEvento
-- The payslip is found by its competence, which its key holds.
CROSS JOIN PeriodoCalculo Q ON Q.CodigoEmpresa = E.CodigoEmpresa AND Q.CodigoPerCalculo = E.CodigoPerCalculo
CROSS JOIN DemoPayslip P
  ON P.CodigoEmpresa = E.CodigoEmpresa AND P.CodigoFuncContr = E.CodigoFuncContr AND P.Compet = Q.Compet
    AND P.CodigoPerCalculo = E.CodigoPerCalculo
CROSS JOIN DemoAdvanceDay D ON D.Compet = P.Compet
WHERE E.CodigoEvento = 210
  -- Looked up by period, in the index's order, where a scan of every line would find the same.
  AND (E.CodigoEmpresa, E.CodigoPerCalculo) IN (SELECT CodigoEmpresa, CodigoPerCalculo FROM PeriodoCalculo
                                                WHERE CodigoTipoCalc = 1);

INSERT INTO ValeParcela (CodigoEmpresa, CodigoFuncContr, DataVale, Seq, Compet, ValorParcela)
SELECT CodigoEmpresa, CodigoFuncContr, DataVale, Seq, date(DataVale, 'start of month'), ValorLiquido
FROM Vale WHERE NumeroDcto LIKE 'AD-%';
