-- What is owed to the unions, and the back pay of one collective agreement.

INSERT INTO Imposto (CodigoImposto, DescrImposto) VALUES (8001, 'Contribuição Patronal'), (8004, 'Mensalidade Sindical');

-- The members' dues are passed on in one debit per establishment, union and month, due by the 10th of the month after
-- the deduction: a day without banking brings it forward to the last working day before it (27-pay-days.sql).
CREATE TEMP TABLE DemoDues AS
SELECT P.CodigoEmpresa, P.CodigoPerCalculo, P.CodigoFuncContr, P.CodigoEstab, P.Compet, P.LastDay, F.CodigoSind, L.Base,
       L.Valor, dense_rank() OVER (ORDER BY P.CodigoEmpresa, P.Compet, P.CodigoEstab, F.CodigoSind) AS Debit
FROM DemoPayslip P
CROSS JOIN FuncPerCalculo F USING (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr)
LEFT JOIN DemoLine L ON L.Payslip = P.Payslip AND L.CodigoEvento = 230;

INSERT INTO GRCS (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, TipoGRCS, CodigoSind, ChaveDebitoSind, TotalRem,
                  ValorContrib)
SELECT CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, 4, CodigoSind, Debit, Base, Valor FROM DemoDues WHERE Valor > 0;

INSERT INTO DebitoSindical (CodigoEmpresa, CodigoEstab, TipoDebito, CodigoImposto, CodigoSind, ChaveDebitoSind,
                            DataLctoCtr, DataFinal, DataVencimento, FuncContrib, FuncNaoContrib, TotalRem, ValorDebito)
SELECT CodigoEmpresa, CodigoEstab, 2, 8004, CodigoSind, Debit, Compet, LastDay,
       (SELECT W.Workday FROM DemoWorkday W WHERE W.Data = date(LastDay, '+10 days')), count(Valor),
       count(*) - count(Valor), round(sum(Base), 2), round(sum(Valor), 2)
FROM DemoDues
GROUP BY Debit
HAVING count(Valor) > 0;

-- The employers' contributions to their own unions follow the bands of those unions' tables (97-employer-unions).

-- The factory's convention raises September and October by 4%. Its differences are calculated, but not yet paid.
INSERT INTO SindDissidio (CodigoSindDissidio, CodigoSind, DescrSindDissidio) VALUES (1, 1, 'Convenção 2026/2027');
INSERT INTO SindDissidioEmpresa (CodigoEmpresa, CodigoSindDissidioEmp) VALUES (1, 1);
INSERT OR IGNORE INTO TipoCalculo (CodigoTipoCalc, DescrTipoCalc) VALUES
  (5, 'Diferença de Dissídio'), (9, 'Agrupador de Dissídio');

INSERT INTO PeriodoCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoTipoCalc, Compet, DataInicialFolha, DataFinalFolha,
                            DataPgto, CodigoPerCalculoAgrupador, CodigoSindDissidioEmp, TipoApuracaoAnterior)
SELECT 1, 80 + Month, iif(Month = 13, 9, 5), Compet, Compet, LastDay, (SELECT PayDay FROM DemoMonth WHERE Month = 13),
       iif(Month = 13, NULL, 93), 1, 3
FROM DemoMonth
WHERE Month >= 11;

INSERT INTO SindDissidioCalculoParcDet (CodigoEmpresa, CodigoSindDissidioEmp, CodigoFuncContr, CodigoPerCalculo,
                                        CodigoEvento, ValorEvento, BaseEvento)
SELECT 1, 1, CodigoFuncContr, 80 + Month, CodigoEvento, round(Valor * 0.04, 2), round(Base * 0.04, 2)
FROM DemoPayslip
CROSS JOIN DemoLine USING (Payslip)
WHERE CodigoEmpresa = 1 AND Month IN (11, 12) AND Kind IN ('monthly', 'hourly') AND CodigoEvento IN (1, 2, 30, 900, 920);
