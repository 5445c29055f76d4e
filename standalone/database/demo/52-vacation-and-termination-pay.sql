-- What a vacation or a termination adds to the payslip of its month.

INSERT INTO DemoLine (Payslip, CodigoEvento, Valor, Refer, Base)
SELECT Payslip, 70, round(Salary * A.Days / 30, 2), A.Days, Salary
FROM DemoAway A
JOIN DemoPayslip USING (Payslip)
WHERE CodigoSit = 2;

-- Twelfths of the 13th salary and of the running accrual year; fifteen days count as a month.
WITH Leaver AS (
  SELECT Payslip, P.Salary,
         min(12, round((julianday(DataDem) - julianday(max(DataAdm, date(DataDem, 'start of year'))) + 1) / 30.4))
           AS YearTwelfths,
         min(12, round((julianday(DataDem) - julianday(A.DataInicial) + 1) / 30.4)) AS VacationTwelfths
  FROM DemoEmployee
  JOIN PeriodoAquis A USING (CodigoEmpresa, CodigoFuncContr)
  JOIN DemoPayslip P USING (CodigoEmpresa, CodigoFuncContr)
  WHERE SitPeriodo = 3 AND Compet = date(DataDem, 'start of month'))
INSERT INTO DemoLine (Payslip, CodigoEvento, Valor, Refer, Base)
SELECT Payslip, 80, round(Salary * YearTwelfths / 12, 2), YearTwelfths, Salary FROM Leaver WHERE YearTwelfths > 0
UNION ALL
SELECT Payslip, 82, round(Salary * VacationTwelfths / 12, 2), VacationTwelfths, Salary
FROM Leaver WHERE VacationTwelfths > 0;

INSERT INTO DemoLine (Payslip, CodigoEvento, Valor, Base)
SELECT Payslip, iif(CodigoEvento = 70, 72, 84), round(Valor / 3, 2), Valor FROM DemoLine WHERE CodigoEvento IN (70, 82);
