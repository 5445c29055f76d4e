-- Absences, the advance, vouchers, life insurance and union dues.

INSERT INTO DemoLine (Payslip, CodigoEvento, Valor, Refer, Base)
SELECT Payslip, 200, round(Salary * sum(QtdeHoraFalta) / Minutes, 2), sum(QtdeHoraFalta), Salary
FROM Afastamento
JOIN DemoPayslip USING (CodigoEmpresa, CodigoFuncContr)
WHERE CodigoSit = 99 AND Compet = date(DataAfast, 'start of month')
GROUP BY Payslip;

-- An unjustified absence also takes the weekly rest of its week (Law 605/1949 art. 6), a day of the month's hours,
-- once for each week with an absence that loses it, in the month of the absence.
INSERT INTO DemoLine (Payslip, CodigoEvento, Valor, Refer, Base)
SELECT Payslip, 202, round(Salary * Weeks * round(Minutes / 30.0) / Minutes, 2), Weeks * round(Minutes / 30.0), Salary
FROM (SELECT Payslip, Salary, Minutes, count(DISTINCT date(DataAfast, 'weekday 0')) AS Weeks
      FROM Afastamento
      JOIN DemoPayslip USING (CodigoEmpresa, CodigoFuncContr)
      WHERE CodigoSit = 99 AND PerdeDSR = 1 AND Compet = date(DataAfast, 'start of month')
      GROUP BY Payslip);

-- Only a whole month has an advance.
INSERT INTO DemoLine (Payslip, CodigoEvento, Valor, Base)
SELECT Payslip, 210, round(Salary * 0.3, 2), Salary
FROM DemoPayslip WHERE Days = 30 AND Kind NOT IN ('intermittent', 'intern', 'director', 'director-fgts');

INSERT INTO DemoLine (Payslip, CodigoEvento, Valor, Refer, Base)
SELECT Payslip, 220, round(Salary * Days / 30 * 0.06, 2), 6, round(Salary * Days / 30, 2)
FROM DemoPayslip WHERE Days > 0 AND instr(Traits, 'transport') AND Payslip NOT IN (SELECT Payslip FROM DemoIdle);

-- A meal voucher for each day at work (45-days-at-work.sql), of which the employee pays a fifth.
INSERT INTO DemoLine (Payslip, CodigoEvento, Valor)
SELECT Payslip, 222, round(W.Days * 2.2, 2)
FROM DemoPayslip P
JOIN DemoWorkDays W USING (Payslip)
WHERE P.Days > 0 AND W.Days > 0 AND Kind NOT IN ('intermittent', 'intern', 'director', 'director-fgts')
  AND Payslip NOT IN (SELECT Payslip FROM DemoIdle);

-- The life insurance runs on through a maternity leave, whose pay bears it.
INSERT INTO DemoLine (Payslip, CodigoEvento, Valor)
SELECT Payslip, 224, 12.5 FROM DemoPayslip
WHERE (Days > 0 OR Payslip IN (SELECT Payslip FROM DemoAway WHERE CodigoSit = 6)) AND Kind NOT IN ('intermittent', 'intern');

INSERT INTO DemoLine (Payslip, CodigoEvento, Valor, Refer, Base)
SELECT Payslip, 230, round(Salary * 0.01, 2), 1, Salary FROM DemoPayslip WHERE Days > 0 AND instr(Traits, 'member');
