-- Each month sets aside a twelfth of the salary for the 13th salary, and that with a third more for vacation.
-- Balances are not kept.

CREATE TEMP VIEW DemoProvision AS
SELECT CodigoEmpresa, CodigoFuncContr, Compet, Salary / 12 AS Twelfth,
       (PercParteEmp + PercParteSAT * PercAcrescFAP + PercParteTerc) / 100 AS InssRate,
       iif(Kind = 'apprentice', 0.02, 0.08) AS FgtsRate
FROM DemoPayslip
CROSS JOIN GPS USING (CodigoEmpresa)
WHERE Kind NOT IN ('director', 'director-fgts', 'intern', 'intermittent');

INSERT INTO Provisao13 (CodigoEmpresa, CodigoFuncContr, Compet, ProvisaoMes, INSS, FGTS)
SELECT CodigoEmpresa, CodigoFuncContr, Compet, round(Twelfth, 2), round(Twelfth * InssRate, 2),
       round(Twelfth * FgtsRate, 2)
FROM DemoProvision;

INSERT INTO ProvisaoFerias (CodigoEmpresa, CodigoFuncContr, Compet, ProvisaoMes, INSS, FGTS)
SELECT CodigoEmpresa, CodigoFuncContr, Compet, round(Twelfth * 4 / 3, 2), round(Twelfth * 4 / 3 * InssRate, 2),
       round(Twelfth * 4 / 3 * FgtsRate, 2)
FROM DemoProvision;
