-- A month's payroll is paid by the 5th of the next month on a day on which the banks credit it: the 5th, brought
-- forward over a weekend and the holidays before it.
CREATE TEMP TABLE DemoPayDay AS
WITH RECURSIVE Back(Month, PayDay, Day) AS (
  SELECT Month, PayDay, PayDay FROM DemoMonth
  UNION ALL
  SELECT Month, PayDay, date(Day, '-1 day') FROM Back
  WHERE strftime('%w', Day) IN ('0', '6') OR Day IN (SELECT Data FROM Feriado))
SELECT Month, PayDay AS Stored, min(Day) AS PayDay FROM Back GROUP BY Month;

UPDATE PeriodoCalculo AS P SET DataPgto = D.PayDay
FROM DemoPayDay D JOIN DemoMonth M USING (Month)
WHERE P.CodigoTipoCalc = 1 AND P.Compet = M.Compet AND P.DataPgto = D.Stored AND D.PayDay <> D.Stored;

UPDATE DemoMonth AS M SET PayDay = D.PayDay FROM DemoPayDay D WHERE D.Month = M.Month;

-- The salary advance of a month is paid on its 20th, brought forward in the same way (99-wage-advance-vouchers.sql).
CREATE TEMP TABLE DemoAdvanceDay AS
WITH RECURSIVE Back(Compet, Day) AS (
  SELECT Compet, date(Compet, '+19 days') FROM DemoMonth
  UNION ALL
  SELECT Compet, date(Day, '-1 day') FROM Back
  WHERE strftime('%w', Day) IN ('0', '6') OR Day IN (SELECT Data FROM Feriado))
SELECT Compet, min(Day) AS Day FROM Back GROUP BY Compet;
