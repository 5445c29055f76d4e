-- What the court-ordered pensions (50-pension-orders.sql) take of each month: a percentage of the month's gross pay
-- and, for every other payer, a fixed amount as well. The gross pay is every earning of the payslip, the overtime,
-- allowances and commissions with the salary, as a vacation's and a termination's pension take it of all their
-- earnings; but the pay of the days of rest, whose pension the vacation receipt takes (66-vacation-deductions.sql),
-- and the 13th salary's advance paid with it, which bears none until the final payment takes its share of the whole
-- 13th. The share of an intermittent call's 13th salary stands on the 13th's own pension, as a termination's does,
-- and the rest on the month's. A leaver's last month takes none of its own: its payslip carries the pensions of the
-- termination, which pays that month.

WITH Gross AS MATERIALIZED (
  SELECT P.Payslip, P.CodigoEmpresa, P.CodigoFuncContr, P.CodigoPerCalculo, M.PayDay,
         (SELECT round(total(L.Valor), 2) FROM DemoLine L JOIN Evento E USING (CodigoEvento)
          WHERE L.Payslip = P.Payslip AND E.TipoEvento = 1 AND NOT E.CodigoEstrut GLOB '03.*'
            AND NOT E.CodigoEstrut GLOB '05.11.*') AS Pay,
         (SELECT round(total(L.Valor), 2) FROM DemoLine L JOIN Evento E USING (CodigoEvento)
          WHERE L.Payslip = P.Payslip AND E.CodigoEstrut GLOB '05.12.*') AS Thirteenth
  FROM DemoPayslip P
  JOIN DemoMonth M USING (Month)
  WHERE (P.CodigoEmpresa, P.CodigoFuncContr) IN (SELECT CodigoEmpresa, CodigoFuncContr FROM PensaoJud)
    AND NOT EXISTS (SELECT 1 FROM Rescisao R
                    WHERE R.CodigoEmpresa = P.CodigoEmpresa AND R.CodigoFuncContr = P.CodigoFuncContr
                      AND R.CodigoPerCalculo = P.CodigoPerCalculo)),
Share AS (
  SELECT G.*, J.CodigoBenef, J.TipoPgto,
         iif(J.TipoPgto = 1, round(G.Pay * J.PercValor / 100, 2), J.PercValor) AS Whole,
         iif(J.TipoPgto = 1, round(G.Thirteenth * J.PercValor / 100, 2), 0) AS OfThirteenth
  FROM Gross G
  JOIN PensaoJud J USING (CodigoEmpresa, CodigoFuncContr))
INSERT INTO CalculoPensao (CodigoEmpresa, CodigoFuncContr, CodigoPerCalculo, CodigoBenef, CodigoEstrut, ValorPensao,
                           DataPgto)
SELECT CodigoEmpresa, CodigoFuncContr, CodigoPerCalculo, CodigoBenef, '97.02.01', round(Whole - OfThirteenth, 2), PayDay
FROM Share
UNION ALL
SELECT CodigoEmpresa, CodigoFuncContr, CodigoPerCalculo, CodigoBenef, '97.02.03', OfThirteenth, PayDay
FROM Share WHERE OfThirteenth > 0;

INSERT INTO DemoLine (Payslip, CodigoEvento, Valor)
SELECT Payslip, iif(C.CodigoEstrut = '97.02.03', 251, 250), round(sum(ValorPensao), 2)
FROM CalculoPensao C
JOIN DemoPayslip USING (CodigoEmpresa, CodigoFuncContr, CodigoPerCalculo)
GROUP BY Payslip, C.CodigoEstrut;
