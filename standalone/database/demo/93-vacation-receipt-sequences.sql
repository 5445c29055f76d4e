-- What the receipts of vacations carry besides the lines of their payslip: the salary base, the receipt of a third
-- paid apart and the instalments. A teacher's lines by lesson type are the receipt's calculation's own.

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

-- The receipts of later sequences, each a copy of the vacation's own.
CREATE TEMP TABLE DemoLaterReceipt AS
SELECT R.CodigoEmpresa, R.CodigoFuncContr, R.DataInicial, R.DataInicialFerias, S.Shape, Part.Seq
FROM ReciboFerias R
JOIN DemoShaped S USING (CodigoEmpresa, CodigoFuncContr)
JOIN (SELECT 2 AS Seq UNION ALL SELECT 3 UNION ALL SELECT 4) Part
  ON Part.Seq = 2 OR S.Shape = 'instalments'
WHERE R.SeqReciboFerias = 1 AND S.Shape IN ('third-apart', 'instalments');

INSERT INTO ReciboFerias (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, SeqReciboFerias,
                          DataFinalFerias, TipoRecibo, DiasFerias, DiasAbono, DataAbono, DiasDobroFerias, PagaUmTerco,
                          PagaAdto13, DataAviso, DataPgto, DataRetornoFerias)
SELECT R.CodigoEmpresa, R.CodigoFuncContr, R.DataInicial, R.DataInicialFerias, L.Seq, R.DataFinalFerias, R.TipoRecibo,
       R.DiasFerias, R.DiasAbono, R.DataAbono, R.DiasDobroFerias, iif(L.Shape = 'third-apart', 1, R.PagaUmTerco),
       R.PagaAdto13, R.DataAviso,
       (SELECT Day FROM DemoWorkingDay
        WHERE Due = iif(L.Shape = 'third-apart', date(R.DataFinalFerias, 'start of month', '+1 month', '-1 day'),
                        date(R.DataPgto, ((L.Seq - 2) * 10) || ' days'))),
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

-- The receipt of the third takes it, and what it adds to the vacation's taxes: the vacation's own receipt withholds
-- INSS and income tax on its pay alone.
UPDATE FeriasEvento SET SeqReciboFerias = 2
WHERE CodigoEvento = 72 AND (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias) IN
      (SELECT CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias FROM DemoLaterReceipt
       WHERE Shape = 'third-apart');

CREATE TEMP TABLE DemoPayAlone AS
SELECT F.CodigoEmpresa, F.CodigoFuncContr, F.DataInicial, F.DataInicialFerias, V.Payslip,
       total(F.ValorEvento) FILTER (WHERE E.IncideINSS = 1 AND E.CodigoEstrut GLOB '03.*') AS Inss,
       total(F.ValorEvento) FILTER (WHERE E.CodigoEstrut GLOB '03.*' AND NOT E.CodigoEstrut GLOB '03.03.*') AS Irrf,
       total(F.ValorEvento) FILTER (WHERE E.CodigoEstrut = '97.02.02') AS Alimony
FROM DemoLaterReceipt L
JOIN FeriasEvento F USING (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias)
JOIN Evento E USING (CodigoEvento)
JOIN DemoVacationPayslip V USING (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias)
WHERE L.Shape = 'third-apart' AND F.SeqReciboFerias = 1
  AND (E.CodigoEstrut GLOB '03.*' OR E.CodigoEstrut = '97.02.02')
GROUP BY 1, 2, 3, 4;

CREATE TEMP TABLE DemoTaxAlone AS
SELECT A.*, round(sum((min(A.Inss, S.Top) - S.Floor) * S.Aliquota / 100), 2) AS InssAlone, min(A.Inss, C.Ceiling)
  AS InssBase
FROM DemoPayAlone A
CROSS JOIN DemoPayslip P USING (Payslip)
CROSS JOIN DemoMonth M ON M.Month = P.Month
CROSS JOIN DemoCeiling C ON C.CodigoTabINSS = P.CodigoTabINSS AND C.DataInicial = M.InssSince
CROSS JOIN DemoInssSlice S ON S.CodigoTabINSS = C.CodigoTabINSS AND S.DataInicial = C.DataInicial
WHERE S.Floor < A.Inss
GROUP BY A.Payslip;

ALTER TABLE DemoTaxAlone ADD COLUMN IrrfBase REAL;
ALTER TABLE DemoTaxAlone ADD COLUMN IrrfAlone REAL;
-- As the host taxes the whole receipt: the legal deductions, alimony among them, or the simplified discount if that is
-- more, and then the reduction on lower incomes in force on the day of payment.
ALTER TABLE DemoTaxAlone ADD COLUMN PaidOn DATE;
UPDATE DemoTaxAlone AS T SET PaidOn = R.DataPgto
FROM ReciboFerias R
WHERE R.CodigoEmpresa = T.CodigoEmpresa AND R.CodigoFuncContr = T.CodigoFuncContr AND R.DataInicial = T.DataInicial
  AND R.DataInicialFerias = T.DataInicialFerias AND R.SeqReciboFerias = 1;
CREATE TEMP TABLE DemoIrrfDiscount AS
SELECT T.Payslip, coalesce(D.DescontoSimplificado, 0) AS Simplified, coalesce(D.ReducaoIntegralAte, 0) AS WholeUpTo,
       D.ReducaoMaxima AS Most, D.ReducaoAte AS UpTo, D.ReducaoParcela AS Constant, D.ReducaoFator AS Factor
FROM DemoTaxAlone T
LEFT JOIN DescontoIRRF D ON D.DataInicial = (SELECT max(DataInicial) FROM DescontoIRRF WHERE DataInicial <= T.PaidOn);
UPDATE DemoTaxAlone AS T
SET IrrfBase = max(0, round(T.Irrf - max(T.InssAlone + P.DependIR * I.DeducaoDependente + T.Alimony, D.Simplified),
                            2))
FROM DemoPayslip P, DemoMonth M, TabelaIRRF I, DemoIrrfDiscount D
WHERE P.Payslip = T.Payslip AND M.Month = P.Month AND I.DataInicial = M.IrrfSince AND D.Payslip = T.Payslip;
UPDATE DemoTaxAlone AS T SET IrrfAlone = max(0, round(T.IrrfBase * F.Aliquota / 100 - F.Deduzir, 2))
FROM DemoPayslip P, DemoMonth M, FaixaIRRF F
WHERE P.Payslip = T.Payslip AND M.Month = P.Month AND F.DataInicial = M.IrrfSince AND F.TipoAliquota = 1
  AND T.IrrfBase BETWEEN F.LimiteDe AND F.LimiteAte;
UPDATE DemoTaxAlone AS T
SET IrrfAlone = max(0, round(T.IrrfAlone - max(0, CASE
      WHEN T.Irrf <= D.WholeUpTo THEN min(T.IrrfAlone, D.Most)
      WHEN T.Irrf <= D.UpTo THEN round(D.Constant - D.Factor * T.Irrf, 2)
      ELSE 0 END), 2))
FROM DemoIrrfDiscount D
WHERE D.Payslip = T.Payslip AND D.WholeUpTo > 0;

INSERT INTO FeriasEvento (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, SeqReciboFerias,
                          CodigoEvento, ValorEvento, ReferEvento, BaseEvento)
SELECT F.CodigoEmpresa, F.CodigoFuncContr, F.DataInicial, F.DataInicialFerias, 2, F.CodigoEvento,
       round(F.ValorEvento - iif(F.CodigoEvento = 902, T.InssAlone, T.IrrfAlone), 2), F.ReferEvento,
       round(F.BaseEvento - iif(F.CodigoEvento = 902, T.InssBase, T.IrrfBase), 2)
FROM DemoTaxAlone T
JOIN FeriasEvento F USING (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias)
WHERE F.SeqReciboFerias = 1 AND F.CodigoEvento IN (902, 912);

UPDATE FeriasEvento AS F
SET ValorEvento = iif(F.CodigoEvento = 902, T.InssAlone, T.IrrfAlone),
    BaseEvento = iif(F.CodigoEvento = 902, T.InssBase, T.IrrfBase)
FROM DemoTaxAlone T
WHERE F.CodigoEmpresa = T.CodigoEmpresa AND F.CodigoFuncContr = T.CodigoFuncContr AND F.DataInicial = T.DataInicial
  AND F.DataInicialFerias = T.DataInicialFerias AND F.SeqReciboFerias = 1 AND F.CodigoEvento IN (902, 912);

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
