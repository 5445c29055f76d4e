-- The employer's taxes on each payslip, and the social-security guides that add them up.

CREATE INDEX temp.DemoTakerShareByPayslip ON DemoTakerShare (Payslip, CodigoOutEmp);

-- The tax lines of each payslip, or of each of its service takers' parts where the pay is allocated, added up by
-- event. Each part is summed in the order of its lines, and the two come merged in the order of the payslips and their
-- takers, which the rows of ImpostoCalculo keep. Directors bear their own employer's rate, and neither RAT nor other
-- entities. A company that pays on revenue bears that rate, for employees and directors, on the share of the payroll
-- that its revenue leaves (93-company-revenue). The employer recovers the maternity pay, and the 13th salary that a
-- termination pays of a maternity leave's months, salary and averages (95, 105).
WITH Tax AS (
  SELECT Payslip, NULL AS CodigoOutEmp, NULL AS Lower, NULL AS Upper,
         total(Base) FILTER (WHERE CodigoEvento = 900) AS BaseInss,
         total(Base) FILTER (WHERE CodigoEvento = 904) AS BaseInss13,
         total(Valor) FILTER (WHERE CodigoEvento IN (900, 902)) AS ValorInss,
         total(Valor) FILTER (WHERE CodigoEvento = 904) AS ValorInss13,
         total(Base) FILTER (WHERE CodigoEvento = 920) AS BaseFgts,
         total(Base) FILTER (WHERE CodigoEvento = 924) AS BaseFgts13,
         total(Valor) FILTER (WHERE CodigoEvento = 920) AS ValorFgts,
         total(Valor) FILTER (WHERE CodigoEvento = 924) AS ValorFgts13,
         total(Valor) FILTER (WHERE CodigoEvento = 150) AS Family,
         total(Valor) FILTER (WHERE CodigoEvento IN (60, 95, 105)) AS Maternity
  FROM DemoLine
  WHERE CodigoEvento IN (60, 95, 105, 150, 900, 902, 904, 920, 924)
    AND Payslip NOT IN (SELECT Payslip FROM DemoTakerShare)
  GROUP BY Payslip
  UNION ALL
  SELECT Payslip, CodigoOutEmp, Lower, Upper,
         total(BaseEvento) FILTER (WHERE CodigoEvento = 900), total(BaseEvento) FILTER (WHERE CodigoEvento = 904),
         total(ValorEvento) FILTER (WHERE CodigoEvento IN (900, 902)),
         total(ValorEvento) FILTER (WHERE CodigoEvento = 904), total(BaseEvento) FILTER (WHERE CodigoEvento = 920),
         total(BaseEvento) FILTER (WHERE CodigoEvento = 924), total(ValorEvento) FILTER (WHERE CodigoEvento = 920),
         total(ValorEvento) FILTER (WHERE CodigoEvento = 924), total(ValorEvento) FILTER (WHERE CodigoEvento = 150),
         total(ValorEvento) FILTER (WHERE CodigoEvento IN (60, 95, 105))
  FROM DemoTakerShare
  CROSS JOIN DemoPayslip USING (Payslip)
  CROSS JOIN DemoTakerPart USING (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoOutEmp)
  WHERE CodigoEvento IN (60, 95, 105, 150, 900, 902, 904, 920, 924)
  GROUP BY Payslip, CodigoOutEmp
  ORDER BY Payslip, CodigoOutEmp),
Employer AS MATERIALIZED (
  SELECT CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoOutEmp, CodigoEstab, ClassifOrgan, CodigoCentroCusto,
         Compet, BaseInss, BaseInss13, ValorInss, ValorInss13, BaseFgts, BaseFgts13, ValorFgts, ValorFgts13, Family,
         Maternity, instr(Kind, 'director') > 0 AS Director,
         round(round(Inss * coalesce(Upper, 1), 2) - round(Inss * coalesce(Lower, 0), 2), 2) AS Pay,
         round(round(Thirteenth * coalesce(Upper, 1), 2) - round(Thirteenth * coalesce(Lower, 0), 2), 2) AS Pay13
  FROM Tax
  CROSS JOIN DemoPayslip USING (Payslip)
  CROSS JOIN DemoBase USING (Payslip))
INSERT INTO ImpostoCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoOutEmp, CodigoEstab, ClassifOrgan,
                            CodigoCentroCusto, BaseINSSFunc, BaseINSS13Func, BaseINSSEmp, BaseINSS13Emp, ValorINSS,
                            ValorINSS13, BaseFGTSNorm, BaseFGTS13, ValorFGTSNorm, ValorFGTS13, SalFamilia, Deducao,
                            INSSDirAuton, INSSParteEmp, INSSParteSAT, AcresFAP, INSSParteTerc)
SELECT CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoOutEmp, CodigoEstab, ClassifOrgan, CodigoCentroCusto,
       BaseInss, BaseInss13, Pay, Pay13, round(ValorInss, 2), ValorInss13, BaseFgts, BaseFgts13, ValorFgts, ValorFgts13,
       Family, Maternity,
       iif(Director, round((Pay + Pay13) * PercDirAuton / 100 * Share, 2), 0),
       iif(Director, 0, round((Pay + Pay13) * PercParteEmp / 100 * Share, 2)),
       iif(Director, 0, round((Pay + Pay13) * PercParteSAT / 100, 2)),
       iif(Director, 0, round((Pay + Pay13) * PercParteSAT * (PercAcrescFAP - 1) / 100, 2)),
       iif(Director, 0, round((Pay + Pay13) * PercParteTerc / 100, 2))
FROM Employer
CROSS JOIN GPS USING (CodigoEmpresa)
LEFT JOIN DemoPayrollShare USING (CodigoEmpresa, Compet);

-- A guide is due on the 20th of the month after its competence, a household employer's month on the 7th, and the 13th
-- salary on 20 December. A day without banking brings the payment forward to the last working day before it.
CREATE TEMP TABLE DemoGpsDueDay (Nominal DATE PRIMARY KEY, Due DATE);
INSERT INTO DemoGpsDueDay
SELECT Nominal, (SELECT Workday FROM DemoWorkday WHERE Data = Nominal)
FROM (SELECT date(Compet, '+1 month', '+19 days') AS Nominal FROM DemoMonth
      UNION SELECT date(Compet, '+1 month', '+6 days') FROM DemoMonth);

-- The directors, whose pay the guides declare apart from the employees', whatever the employer's rate on it (none in
-- the simplified regime). A tax row finds its contract here by the key.
CREATE TEMP TABLE DemoDirector (
  CodigoEmpresa INTEGER, CodigoFuncContr INTEGER, PRIMARY KEY (CodigoEmpresa, CodigoFuncContr)
) WITHOUT ROWID;
INSERT INTO DemoDirector
SELECT F.CodigoEmpresa, F.CodigoFuncContr
FROM FuncContrato F
JOIN TipoContrato T USING (CodigoTipoContr)
WHERE T.TipoContr IN ('04', '08');

-- The code that a guide collects under: a household employer's (1600), a company's of the simplified regime at the
-- end of the competence (2003), any other company's (2100).
CREATE TEMP VIEW DemoGpsCode AS
SELECT E.CodigoEmpresa, E.CodigoEstab, M.Compet,
       CASE WHEN E.TipoInscr = 1 THEN 1600
            WHEN EXISTS (SELECT 1 FROM VCfgEmpresaOpcao O
                         WHERE O.CodigoEmpresa = E.CodigoEmpresa AND O.SimplesNacional
                           AND O.DataOpcao <= date(M.Compet, '+1 month', '-1 day')
                           AND coalesce(O.DataFimOpcao, '9999-12-31') >= date(M.Compet, '+1 month', '-1 day'))
              THEN 2003
            ELSE 2100 END AS CodigoImposto
FROM Estab E
CROSS JOIN (SELECT DISTINCT Compet FROM PeriodoCalculo) M;

-- One guide per establishment and month, and one more for each of its service takers. The differences of a court
-- ruling, stored under the months that they raise (type 5) for the return that declares them, are collected by the
-- guide of the complementary payroll that pays them (99-agreement-supplement-guide).
WITH Debit(CodigoEmpresa, Compet, CodigoEstab, CodigoOutEmp, Insured, Employer, Entities, Recovered, EmployeePay,
           DirectorPay, SelfEmployedPay) AS (
  SELECT CodigoEmpresa, Compet, CodigoEstab, CodigoOutEmp, ValorINSS + ValorINSS13,
         INSSParteEmp + INSSParteSAT + AcresFAP + INSSDirAuton, INSSParteTerc, SalFamilia + Deducao,
         iif(Director, 0, BaseINSSEmp + BaseINSS13Emp), iif(Director, BaseINSSEmp, 0), 0
  FROM (SELECT *, EXISTS (SELECT 1 FROM DemoDirector D
                          WHERE D.CodigoEmpresa = I.CodigoEmpresa AND D.CodigoFuncContr = I.CodigoFuncContr) AS Director
        FROM ImpostoCalculo I)
  JOIN PeriodoCalculo USING (CodigoEmpresa, CodigoPerCalculo)
  WHERE CodigoTipoCalc <> 5
  UNION ALL
  SELECT CodigoEmpresa, Compet, CodigoEstab, CodigoOutEmp, ContribTerc,
         round(BaseGPS * PercDirAuton / 100 * Share, 2), ValorSestSenat, 0, 0, 0, BaseGPS
  FROM VTerceiroPgto
  JOIN GPS USING (CodigoEmpresa)
  LEFT JOIN DemoPayrollShare USING (CodigoEmpresa, Compet)
  UNION ALL
  SELECT CodigoEmpresa, Compet, CodigoEstab, TomadorDaGuia, 0, GPSValor, 0, 0, 0, 0, 0
  FROM VGuiaOutraEmpresa
  WHERE GPSOrigem <> 3)
INSERT INTO DebitoGPS (CodigoEmpresa, DataLctoCtr, CodigoEstab, CodigoOutEmp, DataFinal, DataVencimento, ValorSegurado,
                       ValorEmpresa, ValorTerceiro, ValorDeducao, ValorDebito, ValorSalContribFunc, ValorSalContribDir,
                       ValorSalContribTerc, Terceiros, CodigoImposto)
SELECT CodigoEmpresa, Compet, CodigoEstab, CodigoOutEmp, date(Compet, '+1 month', '-1 day'),
       (SELECT Due FROM DemoGpsDueDay
        WHERE Nominal = iif((SELECT TipoInscr FROM Estab E
                             WHERE E.CodigoEmpresa = Debit.CodigoEmpresa AND E.CodigoEstab = Debit.CodigoEstab)
                            = 1, date(Compet, '+1 month', '+6 days'), date(Compet, '+1 month', '+19 days'))),
       round(sum(Insured), 2), round(sum(Employer), 2), round(sum(Entities), 2),
       round(sum(Recovered), 2), round(sum(Insured + Employer + Entities - Recovered), 2), round(sum(EmployeePay), 2),
       round(sum(DirectorPay), 2), round(sum(SelfEmployedPay), 2),
       (SELECT PercParteTerc FROM GPS WHERE CodigoEmpresa = Debit.CodigoEmpresa),
       (SELECT CodigoImposto FROM DemoGpsCode C
        WHERE C.CodigoEmpresa = Debit.CodigoEmpresa AND C.CodigoEstab = Debit.CodigoEstab AND C.Compet = Debit.Compet)
FROM Debit
GROUP BY 1, 2, 3, 4;

-- What was withheld from a supplier's bills has a guide of its own.
INSERT INTO DebitoGPS (CodigoEmpresa, DataLctoCtr, CodigoEstab, CodigoOutEmp, TipoGPS, CodigoImposto, DataFinal,
                       DataVencimento, ValorEmpresa, ValorDebito)
SELECT CodigoEmpresa, Compet, CodigoEstab, TomadorDaGuia, 11, 2631, date(Compet, '+1 month', '-1 day'),
       (SELECT Due FROM DemoGpsDueDay WHERE Nominal = date(Compet, '+1 month', '+19 days')), round(sum(GPSValor), 2),
       round(sum(GPSValor), 2)
FROM VGuiaOutraEmpresa
WHERE GPSOrigem = 3
GROUP BY 1, 2, 3, 4;
