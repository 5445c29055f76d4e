-- What the payslips repeat of vacation receipts, and the receipts of intermittent calls.

INSERT INTO FeriasEvDcto (CodigoEmpresa, CodigoFuncContr, CodigoPerCalculo, CodigoEvento, DataInicialFerias,
                          ValorEvento)
SELECT CodigoEmpresa, CodigoFuncContr, CodigoPerCalculo, CodigoEvento, DataInicialFerias, Valor
FROM ReciboFerias
CROSS JOIN DemoPayslip USING (CodigoEmpresa, CodigoFuncContr)
CROSS JOIN DemoLine USING (Payslip)
WHERE Compet = date(DataInicialFerias, 'start of month') AND SeqReciboFerias = 1
  AND CodigoEvento IN (SELECT CodigoEvento FROM DemoVacationEvent);

-- The host calculated each receipt; what the payslip adds to it is the health plan of its month, when the receipt
-- carries it, and the totals follow.
INSERT OR IGNORE INTO FeriasEvento (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, CodigoEvento,
                                    ValorEvento, ReferEvento, BaseEvento)
SELECT CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, CodigoEvento, C.ValorEvento, ReferEvento,
       BaseEvento
FROM FeriasEvDcto D
CROSS JOIN ReciboFerias USING (CodigoEmpresa, CodigoFuncContr, DataInicialFerias)
CROSS JOIN CalculoEvento C USING (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEvento)
WHERE SeqReciboFerias = 1
  AND NOT EXISTS (SELECT 1 FROM FeriasEvento F
                  WHERE F.CodigoEmpresa = D.CodigoEmpresa AND F.CodigoFuncContr = D.CodigoFuncContr
                    AND F.DataInicialFerias = D.DataInicialFerias AND F.CodigoEvento = D.CodigoEvento);

WITH Total(Code, Earned, Deducted) AS (VALUES (5020, 1, -1), (5021, 1, 0), (5022, 0, 0), (5023, 0, 1)),
Summed AS (
  SELECT CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, SeqReciboFerias, Code,
         round(total(ValorEvento * iif(TipoEvento = 3, Deducted, Earned) * (TipoEvento IN (1, 2, 3))), 2) AS Amount
  FROM FeriasEvento
  JOIN Evento USING (CodigoEvento)
  CROSS JOIN Total
  WHERE CodigoEvento < 5000
  GROUP BY 1, 2, 3, 4, 5, 6)
UPDATE FeriasEvento AS F SET ValorEvento = S.Amount
FROM Summed S
WHERE S.CodigoEmpresa = F.CodigoEmpresa AND S.CodigoFuncContr = F.CodigoFuncContr AND S.DataInicial = F.DataInicial
  AND S.DataInicialFerias = F.DataInicialFerias AND S.SeqReciboFerias = F.SeqReciboFerias AND S.Code = F.CodigoEvento;

-- One call a month, Monday to Friday, numbered as the month.
INSERT INTO Convocacao (CodigoEmpresa, CodigoConvocacao, DescrConvocacao, DataInicial, DataFinal)
SELECT 3, Month, 'Eventos de ' || strftime('%m/%Y', Compet), date(Compet, '+7 days', 'weekday 1'),
       date(Compet, '+7 days', 'weekday 1', '+4 days')
FROM DemoMonth;

INSERT INTO FuncContrIntermitente (CodigoEmpresa, CodigoFuncContr, CodigoConvocacao, DataConvocacao, HoraConvocacao,
                                   DataPagamento, DataSituacao, HoraSituacao)
SELECT P.CodigoEmpresa, CodigoFuncContr, CodigoConvocacao, date(DataInicial, '-5 days'), 540, DataFinal,
       date(DataInicial, '-4 days'), 600
FROM DemoPayslip P
JOIN Convocacao C ON C.CodigoEmpresa = P.CodigoEmpresa AND CodigoConvocacao = Month
WHERE Kind = 'intermittent';

INSERT INTO ReciboIntermitente (CodigoEmpresa, CodigoFuncContr, CodigoConvocacao, Compet, DataPgto)
SELECT CodigoEmpresa, CodigoFuncContr, CodigoConvocacao, date(DataPagamento, 'start of month'), DataPagamento
FROM FuncContrIntermitente;

INSERT INTO IntermitenteEvento (CodigoEmpresa, CodigoFuncContr, CodigoConvocacao, Compet, CodigoEvento, ValorEvento,
                                ReferEvento, BaseEvento)
SELECT CodigoEmpresa, CodigoFuncContr, CodigoConvocacao, Compet, CodigoEvento, Valor, Refer, Base
FROM ReciboIntermitente
CROSS JOIN DemoPayslip USING (CodigoEmpresa, CodigoFuncContr, Compet)
CROSS JOIN DemoLine USING (Payslip);
