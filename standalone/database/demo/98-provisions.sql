-- Each month sets aside a twelfth of the salary for the 13th salary, and that with a third more for vacation.
-- Balances are not kept.

INSERT INTO Provisao13 (CodigoEmpresa, CodigoFuncContr, Compet, ProvisaoMes, INSS, FGTS)
SELECT CodigoEmpresa, CodigoFuncContr, Compet, round(Salary / 12, 2),
       round(Salary / 12 * (PercParteEmp + PercParteSAT * PercAcrescFAP + PercParteTerc) / 100, 2),
       round(Salary / 12 * iif(Kind = 'apprentice', 0.02, 0.08), 2)
FROM DemoPayslip
CROSS JOIN GPS USING (CodigoEmpresa)
WHERE Kind NOT IN ('director', 'director-fgts', 'intern', 'intermittent')
ORDER BY 1, 2, 3;

INSERT INTO ProvisaoFerias (CodigoEmpresa, CodigoFuncContr, Compet, ProvisaoMes, INSS, FGTS)
SELECT CodigoEmpresa, CodigoFuncContr, Compet, round(ProvisaoMes * 4 / 3, 2), round(INSS * 4 / 3, 2),
       round(FGTS * 4 / 3, 2)
FROM Provisao13;
