-- Pay is handed over on a day on which the banks credit it: a day that falls on a weekend or a holiday is brought
-- forward to the last working day before it, Monday to Friday and not a holiday. DemoWorkday gives that day for each
-- day of the years in which the demo dates anything; the other scripts that bring a date forward read it. So that one
-- day serves every company, a holiday here is one of any town of the demo; so is it for the days on which a rest may
-- begin.
CREATE TEMP TABLE DemoWorkday (Data DATE PRIMARY KEY, Workday DATE) WITHOUT ROWID;
INSERT INTO DemoWorkday
SELECT C.Data, (SELECT max(W.Data) FROM Calendario W
                WHERE W.Data <= C.Data AND W.Data >= date(C.Data, '-10 days')
                  AND strftime('%w', W.Data) NOT IN ('0', '6') AND W.Data NOT IN (SELECT Data FROM Feriado))
FROM Calendario C
WHERE C.Data BETWEEN '1950-01-01' AND '2060-12-31';

-- A month's payroll is paid on the 5th of the next month, so brought forward.
UPDATE PeriodoCalculo AS P SET DataPgto = W.Workday
FROM DemoMonth M JOIN DemoWorkday W ON W.Data = M.PayDay
WHERE P.CodigoTipoCalc = 1 AND P.Compet = M.Compet AND P.DataPgto = M.PayDay AND W.Workday <> M.PayDay;

UPDATE DemoMonth AS M SET PayDay = W.Workday FROM DemoWorkday W WHERE W.Data = M.PayDay;

-- The salary advance of a month is paid on its 20th, brought forward in the same way (99-wage-advance-vouchers.sql).
CREATE TEMP TABLE DemoAdvanceDay AS
SELECT M.Compet, W.Workday AS Day FROM DemoMonth M JOIN DemoWorkday W ON W.Data = date(M.Compet, '+19 days');

-- A rest may not begin on a Sunday or a holiday, nor in the two days before one (art. 134 §3): it begins on a working
-- day that the next one follows, and two days before no holiday. A Thursday may, since its Saturday is no rest.
CREATE TEMP TABLE DemoRestDay (Data DATE PRIMARY KEY) WITHOUT ROWID;
INSERT INTO DemoRestDay
SELECT D.Data
FROM DemoWorkday D
JOIN DemoWorkday N ON N.Data = date(D.Data, '+1 day') AND N.Workday = N.Data
WHERE D.Workday = D.Data AND date(D.Data, '+2 days') NOT IN (SELECT Data FROM Feriado);
