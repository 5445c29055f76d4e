-- A termination is paid within ten days of its end: on the ninth day after it, or on the last working day before that
-- when it falls on a Sunday or a holiday, never later. Notices of dismissal name their day of payment by the same rule.
CREATE TEMP TABLE DemoPayDay (Data DATE PRIMARY KEY, PayDay DATE) WITHOUT ROWID;
WITH RECURSIVE Day(Data) AS (SELECT '2015-01-01' UNION ALL SELECT date(Data, '+1 day') FROM Day WHERE Data < '2028-12-31')
INSERT INTO DemoPayDay (Data, PayDay)
SELECT Data, max(iif(strftime('%w', Data) = '0' OR Data IN (SELECT Data FROM Feriado), NULL, Data))
               OVER (ORDER BY Data ROWS UNBOUNDED PRECEDING)
FROM Day;

UPDATE Rescisao SET DataPgtoResc = (SELECT PayDay FROM DemoPayDay WHERE Data = Rescisao.DataPgtoResc)
WHERE DataPgtoResc <> (SELECT PayDay FROM DemoPayDay WHERE Data = Rescisao.DataPgtoResc);
