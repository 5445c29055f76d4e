-- Salary, overtime and allowances. References in hours are minutes.

-- The months in which a contract was away on leave from the first day to the last: one whose employer pays its first
-- days of sick leave pays them as salary, but no hours worked, nor what is given for the days at work.
CREATE TEMP TABLE DemoIdle (Payslip INTEGER PRIMARY KEY);
INSERT INTO DemoIdle
SELECT P.Payslip FROM DemoPayslip P
WHERE EXISTS (SELECT 1 FROM Afastamento A
              WHERE A.CodigoEmpresa = P.CodigoEmpresa AND A.CodigoFuncContr = P.CodigoFuncContr AND A.CodigoSit <> 99
                AND A.DataAfast <= P.Compet AND coalesce(A.DataTermino, '9999-12-31') >= P.LastDay);

-- Hourly pay shows the weekly rest, a sixth of the month, on a line of its own; a call earns it on top.
INSERT INTO DemoLine (Payslip, CodigoEvento, Valor, Refer, Base)
SELECT Payslip, 1, round(Salary * Paid / Minutes, 2), Paid, ValorSal
FROM (SELECT *, round(Minutes * Days / 30.0 * iif(Kind = 'hourly', 5 / 6.0, 1)) AS Paid FROM DemoPayslip)
WHERE Days > 0 AND Kind NOT IN ('teacher', 'intern', 'director', 'director-fgts');

INSERT INTO DemoLine (Payslip, CodigoEvento, Valor, Refer, Base)
SELECT Payslip, 2, round(Salary * Paid / Minutes, 2), Paid, ValorSal
FROM (SELECT *, round(Minutes * Days / 30.0 / 6) AS Paid FROM DemoPayslip)
WHERE Days > 0 AND Kind IN ('hourly', 'intermittent');

INSERT INTO DemoLine (Payslip, CodigoEvento, Valor, Refer, Base)
SELECT Payslip, iif(Kind = 'intern', 12, 10), round(Salary * Days / 30, 2), Days, Salary
FROM DemoPayslip WHERE Days > 0 AND Kind IN ('intern', 'director', 'director-fgts');

INSERT INTO DemoLine (Payslip, CodigoEvento, Valor, Refer, Base)
SELECT Payslip, 20, round(sum(Valor), 2), sum(Minutes), 0 FROM DemoLessonPay GROUP BY Payslip
UNION ALL
SELECT Payslip, 22, round(sum(Valor) * 0.05, 2), 5, round(sum(Valor), 2) FROM DemoLessonPay GROUP BY Payslip;

-- Overtime is at most two hours on each day at work (art. 59): a month with few of them pays less.
INSERT INTO DemoLine (Payslip, CodigoEvento, Valor, Refer, Base)
SELECT Payslip, 30, round(Salary * Extra / Minutes * 1.5, 2), Extra, Salary
FROM (SELECT P.*, min(120 + (N * 7 + Month * 5) % 24 * 30, 120 * W.Days) AS Extra
      FROM DemoPayslip P JOIN DemoWorkDays W USING (Payslip))
WHERE Days > 0 AND instr(Traits, 'overtime') AND Payslip NOT IN (SELECT Payslip FROM DemoIdle) AND Extra > 0;

-- Night work is paid as its 20 % of the hour, and not every month.
INSERT INTO DemoLine (Payslip, CodigoEvento, Valor, Refer, Base)
SELECT Payslip, 34, round(Salary * Night / Minutes * 0.2, 2), Night, Salary
FROM (SELECT *, (20 + (N * 3 + Month) % 4 * 5) * 60 AS Night FROM DemoPayslip)
WHERE Days > 0 AND instr(Traits, 'night') AND Month % 3 <> 0 AND Payslip NOT IN (SELECT Payslip FROM DemoIdle);

-- Unhealthy work is paid on the minimum wage, hazardous work on the salary.
INSERT INTO DemoLine (Payslip, CodigoEvento, Valor, Refer, Base)
SELECT Payslip, CodigoEvento, round(Base * Percent / 100 * Days / 30, 2), Percent, Base
FROM (SELECT Payslip, Days, iif(PercInsalub > 0, 40, 42) AS CodigoEvento, PercInsalub + PercPericul AS Percent,
             iif(PercInsalub > 0, MinimumWage, Salary) AS Base
      FROM FuncAdicional
      JOIN DemoPayslip USING (CodigoEmpresa, CodigoFuncContr)
      JOIN DemoMonth USING (Month))
WHERE Days > 0 AND Percent > 0;

INSERT INTO DemoLine (Payslip, CodigoEvento, Valor)
SELECT Payslip, 50, round((600 + (N * 131 + Month * 977) % 2400 * 1.07) * Days / 30, 2)
FROM DemoPayslip WHERE Days > 0 AND Kind = 'commission' AND Month % 4 <> 2;  -- none in some months

INSERT INTO DemoLine (Payslip, CodigoEvento, Valor, Refer, Base)
SELECT Payslip, 60, round(Salary * min(A.Days, 30) / 30, 2), min(A.Days, 30), Salary
FROM DemoAway A
JOIN DemoPayslip USING (Payslip)
WHERE CodigoSit = 6;

-- Variable pay earns its weekly rest (Law 605/1949 art. 7): overtime and commissions, each divided by the month's
-- working days, Monday to Saturday but the holidays of the payslip's establishment, and multiplied by its Sundays and
-- holidays.
CREATE TEMP TABLE DemoRestDays (Month INTEGER, CodigoEmpresa INTEGER, CodigoEstab INTEGER, Working, Rest,
                                PRIMARY KEY (Month, CodigoEmpresa, CodigoEstab));
INSERT INTO DemoRestDays
SELECT Month, CodigoEmpresa, CodigoEstab, count(*) - total(Rest), total(Rest)
FROM (SELECT Month, E.CodigoEmpresa, E.CodigoEstab,
             strftime('%w', C.Data) = '0'
               OR EXISTS (SELECT 1 FROM DemoHoliday H
                          WHERE H.CodigoEmpresa = E.CodigoEmpresa AND H.CodigoEstab = E.CodigoEstab
                            AND H.Data = C.Data) AS Rest
      FROM DemoMonth
      CROSS JOIN Estab E
      JOIN Calendario C ON C.Data BETWEEN Compet AND LastDay)
GROUP BY Month, CodigoEmpresa, CodigoEstab;

INSERT INTO DemoLine (Payslip, CodigoEvento, Valor, Base)
SELECT L.Payslip, iif(L.CodigoEvento = 30, 32, 52), round(L.Valor * R.Rest / R.Working, 2), L.Valor
FROM DemoLine L
JOIN DemoPayslip P USING (Payslip)
JOIN DemoRestDays R USING (Month, CodigoEmpresa, CodigoEstab)
WHERE L.CodigoEvento IN (30, 50);
