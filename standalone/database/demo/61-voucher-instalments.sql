-- Loans to employees, settled in instalments that the payslips of their months deduct. One in nine borrows half a
-- month's salary in August 2026, repaid from September to November; another in nine a month's salary in October,
-- repaid in four instalments from November, so that three of them are still open after the latest payroll. Only
-- those who have a whole month's payslip in every month of a loan borrow.

INSERT INTO Evento (CodigoEvento, DescrEvento, TipoEvento, CodigoEstrut, CodigoProced, ReferEvento, IncideINSS,
                    IncideIRRF, IncideFGTS)
VALUES (226, 'Parcela de Empréstimo', 3, '97.03.04', 0, 3, 0, 0, 0);

INSERT INTO TipoVale (CodigoTipoVale, DescrTipoVale) VALUES
  (1, 'Adiantamento Salarial'), (2, 'Empréstimo Pessoal'), (3, 'Compra em Convênio');

CREATE TEMP TABLE DemoLoan AS
WITH Loan(Remainder, DataVale, Share, Instalments, FirstMonth, Type, AtTermination) AS (VALUES
  (2, '2026-08-14', 0.5, 3, '2026-09-01', 2, 1), (5, '2026-10-05', 1.0, 4, '2026-11-01', 3, 2))
SELECT E.CodigoEmpresa, E.CodigoFuncContr, E.N, Loan.*,
       round((SELECT Salary FROM DemoPayslip P WHERE P.CodigoEmpresa = E.CodigoEmpresa
              AND P.CodigoFuncContr = E.CodigoFuncContr AND P.Compet = date(Loan.DataVale, 'start of month'))
             * Share / Instalments, 2) * Instalments AS Amount
FROM DemoEmployee E
JOIN Loan ON E.N % 9 = Loan.Remainder
WHERE E.Kind NOT IN ('intermittent', 'intern', 'director', 'director-fgts')
  AND (SELECT count(*) FROM DemoPayslip P, DemoMonth M
       WHERE P.CodigoEmpresa = E.CodigoEmpresa AND P.CodigoFuncContr = E.CodigoFuncContr AND P.Compet = M.Compet
         AND P.Days = 30 AND M.Compet BETWEEN date(Loan.DataVale, 'start of month')
                                          AND min(date(FirstMonth, (Instalments - 1) || ' months'),
                                                  (SELECT max(Compet) FROM DemoMonth)))
      = (SELECT count(*) FROM DemoMonth M WHERE M.Compet BETWEEN date(Loan.DataVale, 'start of month')
                                               AND date(FirstMonth, (Instalments - 1) || ' months'));

INSERT INTO Vale (CodigoEmpresa, CodigoFuncContr, DataVale, Seq, ValorBruto, ValorLiquido, NumeroParcela,
                  CodigoTipoVale, DescontoIR, DescontaRescisao)
SELECT CodigoEmpresa, CodigoFuncContr, DataVale, 1, Amount, Amount, Instalments, Type, 0, AtTermination
FROM DemoLoan WHERE Amount > 0;

WITH RECURSIVE Number(I) AS (SELECT 0 UNION ALL SELECT I + 1 FROM Number WHERE I < 11)
INSERT INTO ValeParcela (CodigoEmpresa, CodigoFuncContr, DataVale, Seq, Compet, ValorParcela)
SELECT CodigoEmpresa, CodigoFuncContr, DataVale, 1, date(FirstMonth, I || ' months'), round(Amount / Instalments, 2)
FROM DemoLoan JOIN Number ON I < Instalments
WHERE Amount > 0;

INSERT INTO DemoLine (Payslip, CodigoEvento, Valor)
SELECT P.Payslip, 226, total(V.ValorParcela)
FROM ValeParcela V
JOIN DemoPayslip P USING (CodigoEmpresa, CodigoFuncContr, Compet)
GROUP BY P.Payslip;
