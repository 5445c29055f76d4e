-- What the receipts of vacations carry besides the lines of their payslip: the salary base and the instalments. A
-- teacher's lines by lesson type, and the receipt of a third paid apart, are the calculation's own.

-- The salary base is the vacation month's nominal salary, where the host's calculation has not stored it.
INSERT INTO FeriasEvento (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, CodigoEvento, ValorEvento,
                          ReferEvento, BaseEvento)
SELECT V.CodigoEmpresa, V.CodigoFuncContr, V.DataInicial, V.DataInicialFerias, 5002, C.ValorEvento, C.ReferEvento,
       C.BaseEvento
FROM DemoVacationPayslip V
JOIN DemoPayslip P USING (Payslip)
JOIN CalculoEvento C ON C.CodigoEmpresa = P.CodigoEmpresa AND C.CodigoPerCalculo = P.CodigoPerCalculo
  AND C.CodigoFuncContr = P.CodigoFuncContr AND C.CodigoEvento = 5002
WHERE NOT EXISTS (SELECT 1 FROM FeriasEvento F WHERE F.CodigoEmpresa = V.CodigoEmpresa
                    AND F.CodigoFuncContr = V.CodigoFuncContr AND F.DataInicial = V.DataInicial
                    AND F.DataInicialFerias = V.DataInicialFerias AND F.SeqReciboFerias = 1 AND F.CodigoEvento = 5002);

-- The instalments, receipts of later sequences, each a copy of the vacation's own.
CREATE TEMP TABLE DemoLaterReceipt AS
SELECT R.CodigoEmpresa, R.CodigoFuncContr, R.DataInicial, R.DataInicialFerias, S.Shape, Part.Seq
FROM ReciboFerias R
JOIN DemoShaped S USING (CodigoEmpresa, CodigoFuncContr)
CROSS JOIN (SELECT 2 AS Seq UNION ALL SELECT 3 UNION ALL SELECT 4) Part
WHERE R.SeqReciboFerias = 1 AND S.Shape = 'instalments';

INSERT INTO ReciboFerias (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, SeqReciboFerias,
                          DataFinalFerias, TipoRecibo, DiasFerias, DiasAbono, DataAbono, DiasDobroFerias, PagaUmTerco,
                          PagaAdto13, DataAviso, DataPgto, DataRetornoFerias)
SELECT R.CodigoEmpresa, R.CodigoFuncContr, R.DataInicial, R.DataInicialFerias, L.Seq, R.DataFinalFerias, R.TipoRecibo,
       R.DiasFerias, R.DiasAbono, R.DataAbono, R.DiasDobroFerias, R.PagaUmTerco, R.PagaAdto13, R.DataAviso,
       (SELECT Day FROM DemoWorkingDay WHERE Due = date(R.DataPgto, ((L.Seq - 2) * 10) || ' days')),
       R.DataRetornoFerias
FROM DemoLaterReceipt L
JOIN ReciboFerias R USING (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias)
WHERE R.SeqReciboFerias = 1;

-- An instalment takes its share of every line; rounding both ends of each share makes the shares add up.
INSERT INTO FeriasEvento (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, SeqReciboFerias,
                          CodigoEvento, ValorEvento, ReferEvento, BaseEvento)
SELECT F.CodigoEmpresa, F.CodigoFuncContr, F.DataInicial, F.DataInicialFerias, L.Seq, F.CodigoEvento,
       round(round(F.ValorEvento * (L.Seq - 1) / 3, 2) - round(F.ValorEvento * (L.Seq - 2) / 3, 2), 2), F.ReferEvento,
       F.BaseEvento
FROM DemoLaterReceipt L
JOIN FeriasEvento F USING (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias)
WHERE L.Shape = 'instalments' AND F.SeqReciboFerias = 1 AND F.CodigoEvento < 5000;

-- The health plan's charges and the alimony go to the instalments as their lines do: each beneficiary takes the share
-- of the running sum up to it less that of the sum before it, so that the shares add up to each instalment's line and
-- to each beneficiary's amount.
WITH Charge AS (
  SELECT C.*, L.Seq AS Part,
         sum(C.Valor) OVER (PARTITION BY C.CodigoEmpresa, C.CodigoFuncContr, C.DataInicialFerias, L.Seq, C.TipoDespesa
                            ORDER BY C.CodigoOutEmp, coalesce(C.CodigoDepend, 0), C.Seq) AS UpTo
  FROM DemoLaterReceipt L
  JOIN CalculoFuncPlanoSaude C ON C.CodigoEmpresa = L.CodigoEmpresa AND C.CodigoFuncContr = L.CodigoFuncContr
   AND C.DataInicialFerias = L.DataInicialFerias AND C.SeqReciboFerias = 1 AND C.CodigoPerCalculo IS NULL
  WHERE L.Shape = 'instalments'),
Share AS (
  SELECT *, round(UpTo * (Part - 1) / 3, 2) - round(UpTo * (Part - 2) / 3, 2) AS UpToShare,
         round((UpTo - Valor) * (Part - 1) / 3, 2) - round((UpTo - Valor) * (Part - 2) / 3, 2) AS BeforeShare
  FROM Charge)
INSERT INTO CalculoFuncPlanoSaude (CodigoEmpresa, CodigoFuncContr, CodigoPerCalculo, CodigoOutEmp, CodigoDepend,
                                   TipoDespesa, Seq, Valor, ValorBenfEmp, DataPgto, DataInicial, DataInicialFerias,
                                   SeqReciboFerias)
SELECT S.CodigoEmpresa, S.CodigoFuncContr, NULL, S.CodigoOutEmp, S.CodigoDepend, S.TipoDespesa, S.Seq,
       round(S.UpToShare - S.BeforeShare, 2),
       round(round(S.ValorBenfEmp * (S.Part - 1) / 3, 2) - round(S.ValorBenfEmp * (S.Part - 2) / 3, 2), 2), R.DataPgto,
       S.DataInicial, S.DataInicialFerias, S.Part
FROM Share S
JOIN ReciboFerias R ON R.CodigoEmpresa = S.CodigoEmpresa AND R.CodigoFuncContr = S.CodigoFuncContr
 AND R.DataInicialFerias = S.DataInicialFerias AND R.SeqReciboFerias = S.Part;

WITH Pension AS (
  SELECT C.*, L.Seq AS Part,
         sum(C.ValorPensao) OVER (PARTITION BY C.CodigoEmpresa, C.CodigoFuncContr, C.DataInicialFerias, L.Seq,
                                               C.CodigoEstrut ORDER BY C.CodigoBenef) AS UpTo
  FROM DemoLaterReceipt L
  JOIN CalculoPensao C ON C.CodigoEmpresa = L.CodigoEmpresa AND C.CodigoFuncContr = L.CodigoFuncContr
   AND C.DataInicialFerias = L.DataInicialFerias AND coalesce(C.SeqReciboFerias, 1) = 1 AND C.CodigoPerCalculo IS NULL
  WHERE L.Shape = 'instalments')
INSERT INTO CalculoPensao (CodigoEmpresa, CodigoFuncContr, CodigoPerCalculo, CodigoBenef, CodigoEstrut, ValorPensao,
                           DataPgto, DataInicialFerias, SeqReciboFerias)
SELECT P.CodigoEmpresa, P.CodigoFuncContr, NULL, P.CodigoBenef, P.CodigoEstrut,
       round(round(P.UpTo * (P.Part - 1) / 3, 2) - round(P.UpTo * (P.Part - 2) / 3, 2)
             - round((P.UpTo - P.ValorPensao) * (P.Part - 1) / 3, 2)
             + round((P.UpTo - P.ValorPensao) * (P.Part - 2) / 3, 2), 2),
       R.DataPgto, P.DataInicialFerias, P.Part
FROM Pension P
JOIN ReciboFerias R ON R.CodigoEmpresa = P.CodigoEmpresa AND R.CodigoFuncContr = P.CodigoFuncContr
 AND R.DataInicialFerias = P.DataInicialFerias AND R.SeqReciboFerias = P.Part;

-- The totals of the receipts that were split.
DELETE FROM FeriasEvento
WHERE CodigoEvento BETWEEN 5020 AND 5023
  AND (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias) IN
      (SELECT CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias FROM DemoLaterReceipt);

WITH Total(Code, Earned, Deducted) AS (VALUES (5020, 1, -1), (5021, 1, 0), (5022, 0, 0), (5023, 0, 1))
INSERT INTO FeriasEvento (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, SeqReciboFerias,
                          CodigoEvento, ValorEvento)
SELECT CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, SeqReciboFerias, Code,
       round(total(ValorEvento * iif(TipoEvento = 3, Deducted, Earned)), 2)
FROM FeriasEvento
JOIN Evento USING (CodigoEvento)
CROSS JOIN Total
WHERE CodigoEvento < 5000 AND (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias) IN
      (SELECT CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias FROM DemoLaterReceipt)
GROUP BY 1, 2, 3, 4, 5, 6;
