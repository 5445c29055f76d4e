-- What the shapes of vacation add to the pay of the days of rest: the days sold and the doubled days, each with its
-- third, and the advance of the 13th salary.

CREATE TEMP VIEW DemoVacationPayslip AS
SELECT R.*, P.Payslip, P.Month, P.Salary
FROM ReciboFerias R
JOIN DemoPayslip P USING (CodigoEmpresa, CodigoFuncContr)
WHERE R.SeqReciboFerias = 1 AND P.Compet = date(R.DataInicialFerias, 'start of month');

-- A day sold, or of rest after the concession period, is paid as a day of the month.
INSERT INTO DemoLine (Payslip, CodigoEvento, Valor, Refer, Base)
SELECT Payslip, 74, round(Salary * DiasAbono / 30, 2), DiasAbono, Salary FROM DemoVacationPayslip WHERE DiasAbono > 0
UNION ALL
SELECT Payslip, 76, round(Salary * DiasDobroFerias / 30, 2), DiasDobroFerias, Salary
FROM DemoVacationPayslip WHERE DiasDobroFerias > 0;

INSERT INTO DemoLine (Payslip, CodigoEvento, Valor, Base)
SELECT Payslip, CodigoEvento + 1, round(Valor / 3, 2), Valor FROM DemoLine WHERE CodigoEvento IN (74, 76);

-- Half of the previous month's salary, in full whatever the twelfths.
INSERT INTO DemoLine (Payslip, CodigoEvento, Valor, Base)
SELECT V.Payslip, 86, round(coalesce(B.Salary, V.Salary) / 2, 2), coalesce(B.Salary, V.Salary)
FROM DemoVacationPayslip V
LEFT JOIN DemoPayslip B
  ON B.CodigoEmpresa = V.CodigoEmpresa AND B.CodigoFuncContr = V.CodigoFuncContr AND B.Month = V.Month - 1
WHERE V.PagaAdto13 = 1;
