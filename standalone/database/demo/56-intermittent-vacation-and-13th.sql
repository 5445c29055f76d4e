-- At the end of each call an intermittent worker is paid, besides the hours and the weekly rest, the proportional
-- vacation with its third and the proportional 13th salary: a twelfth of the call's pay for each (CLT art. 452-A § 6).
-- They bear INSS and FGTS in the month paid (§ 8). The vacation and its third join the month's bases; the 13th, as
-- every 13th, is taxed apart by its structure (80-taxes.sql). Its event is the 13th in proportion that terminations pay.

INSERT INTO Evento (CodigoEvento, DescrEvento, TipoEvento, CodigoEstrut, CodigoProced, ReferEvento,
                    IncideINSS, IncideIRRF, IncideFGTS) VALUES
  (97, 'Férias Proporcionais - Intermitente', 1, '05.13.01.02', 0, 6, 1, 1, 1),
  (98, '1/3 de Férias Proporcionais - Intermitente', 1, '05.13.50.02', 0, 3, 1, 1, 1);

CREATE TEMP TABLE DemoCallPay AS
SELECT Payslip, round(sum(Valor), 2) AS Pay, round(sum(Valor) / 12, 2) AS Twelfth
FROM DemoLine
JOIN DemoPayslip USING (Payslip)
JOIN Evento USING (CodigoEvento)
WHERE Kind = 'intermittent' AND CodigoEstrut GLOB '01.*'
GROUP BY Payslip;

INSERT INTO DemoLine (Payslip, CodigoEvento, Valor, Refer, Base)
SELECT Payslip, 97, Twelfth, 1, Pay FROM DemoCallPay
UNION ALL
SELECT Payslip, 98, round(Twelfth / 3, 2), 0, Twelfth FROM DemoCallPay
UNION ALL
SELECT Payslip, 80, Twelfth, 1, Pay FROM DemoCallPay;
