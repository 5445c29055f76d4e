-- The thirteen months from November 2025 to November 2026; the tax tables come with every new database.

-- Month 1 is the first and 13 the latest. InssSince and IrrfSince name the tax tables in force.
CREATE TEMP TABLE DemoMonth (
  Month INTEGER PRIMARY KEY, Compet DATE, LastDay DATE, PayDay DATE, MinimumWage REAL, InssSince DATE, IrrfSince DATE
);
INSERT INTO DemoMonth
SELECT row_number() OVER (ORDER BY Data), Data, date(Data, '+1 month', '-1 day'), date(Data, '+1 month', '+4 days'),
       iif(Data < '2026-01-01', 1518, 1621),
       (SELECT max(DataInicial) FROM FaixaINSS WHERE DataInicial <= Data),
       (SELECT max(DataInicial) FROM FaixaIRRF WHERE DataInicial <= Data)
FROM Calendario
WHERE Data BETWEEN '2025-11-01' AND '2026-11-01' AND substr(Data, 9) = '01';

-- The dollar is quoted every day, so that any date of a period finds a rate.
INSERT INTO Moeda (CodigoMoeda, DescrMoeda, SimboloMoeda) VALUES (1, 'Dólar', 'US$');
INSERT INTO Cotacao (CodigoMoeda, DataCotacao, ValorCotacao)
SELECT 1, Data, round(5.2 + strftime('%j', Data) % 30 / 100.0, 2)
FROM Calendario
WHERE Data BETWEEN '2025-11-01' AND '2026-12-31';
