-- What the accrual years hold so far, the unions' rules for them, and the vacations booked ahead: one by one, and
-- collective ones for a whole establishment or unit.

-- A leave on sick pay or after an accident of more than six months loses the year.
UPDATE Situacao SET PerdeFerias = 1 WHERE TipoSit IN (3, 4);
-- Interns earn their recess by the day.
UPDATE TipoContrato SET ProporcCalculoFeriasDia = 1 WHERE TipoContr = '05';

-- The metalworkers' agreement is silent, so the law counts the twelfths; the cleaners' counts calendar months of 15
-- days; the educators' counts from the start day with a fraction of 10 days.
UPDATE SindConvencao SET ContrPerAquis = 1, DiasAvoFerias = 10 WHERE CodigoSind = 2;
UPDATE SindConvencao SET ContrPerAquis = 2, DiasAvoFerias = 15 WHERE CodigoSind = 3;
-- Christmas Eve and New Year's Eve are no vacation days for the metalworkers.
INSERT INTO SindDiaDesconsiderar (CodigoSind, Data, Descricao) VALUES
  (1, '2025-12-24', 'Véspera de Natal'), (1, '2025-12-31', 'Véspera de Ano Novo'),
  (1, '2026-12-24', 'Véspera de Natal'), (1, '2026-12-31', 'Véspera de Ano Novo');

-- The days away in each year up to the latest payroll, by the kinds of situation that the vacation right counts: sick
-- pay and accidents from the day after those that the employer pays, military service, maternity, paid leave and
-- unjustified absences.
UPDATE PeriodoAquis AS P
SET DiasAfast = X.Afast, DiasServMilit = X.Milit, DiasLicMatern = X.Matern, DiasLicRem = X.LicRem, DiasFaltas = X.Faltas
FROM (SELECT CodigoEmpresa, CodigoFuncContr, DataInicial,
             sum(iif(TipoSit IN (3, 4), Days, 0)) AS Afast, sum(iif(TipoSit = 5, Days, 0)) AS Milit,
             sum(iif(TipoSit = 6, Days, 0)) AS Matern, sum(iif(TipoSit = 9, Days, 0)) AS LicRem,
             sum(iif(TipoSit = 99, Days, 0)) AS Faltas
      FROM (SELECT A.CodigoEmpresa, A.CodigoFuncContr, A.DataInicial, S.TipoSit,
                   max(0, julianday(min(coalesce(L.DataTermino, '2026-11-30'), A.DataFinal, '2026-11-30'))
                            - julianday(max(iif(S.TipoSit IN (3, 4),
                                                date(L.DataAfast, '+' || coalesce(L.DiasLicMedica, 0) || ' days'),
                                                L.DataAfast), A.DataInicial)) + 1) AS Days
            FROM PeriodoAquis A
            JOIN Afastamento L USING (CodigoEmpresa, CodigoFuncContr)
            JOIN Situacao S ON S.CodigoSit = L.CodigoSit)
      GROUP BY 1, 2, 3) AS X
WHERE X.CodigoEmpresa = P.CodigoEmpresa AND X.CodigoFuncContr = P.CodigoFuncContr AND X.DataInicial = P.DataInicial;

-- An open year is lost once it holds more than six months of sick or accident benefit, or more than thirty days of
-- paid leave, by the latest payroll; a leave that has run for less loses nothing yet.
UPDATE PeriodoAquis SET SitPeriodo = 5 WHERE SitPeriodo = 1 AND (DiasAfast > 180 OR DiasLicRem > 30);

-- The factory's second plant stops at the year's end, and so does the school's administration in January. The plant's
-- ten days of rest end on 1 January: the metalworkers' Christmas and New Year's Eves, left out, push them two days on.
INSERT INTO FeriasColetivas (CodigoEmpresa, CodigoFeriasColetivas, CodigoEstab, ClassifOrgan, DataInicialFerias,
                             DataFinalFerias, DiasFerias, DataComunicacao) VALUES
  (1, 1, 2, NULL, '2026-12-21', '2027-01-01', 10, '2026-12-04'),
  (2, 1, 1, '2.01', '2027-01-11', '2027-01-20', 10, '2026-12-23');

-- Who the plans are for: employees in service whose year is open, with the union of each.
CREATE TEMP TABLE DemoOpenYear AS
SELECT E.N, E.CodigoEmpresa, E.CodigoFuncContr, E.CodigoEstab, E.ClassifOrgan, A.DataInicial, A.DataFinal,
       E.CodigoEmpresa AS CodigoSind,
       -- the right by the unjustified absences so far: up to 5 30 days, 6 to 14 24, 15 to 23 18, 24 to 32 12
       CASE WHEN A.DiasFaltas <= 5 THEN 30 WHEN A.DiasFaltas <= 14 THEN 24 WHEN A.DiasFaltas <= 23 THEN 18
            WHEN A.DiasFaltas <= 32 THEN 12 ELSE 0 END AS DiasDireito,
       row_number() OVER (PARTITION BY E.N ORDER BY A.DataInicial) AS YearNumber
FROM DemoEmployee E
JOIN PeriodoAquis A USING (CodigoEmpresa, CodigoFuncContr)
WHERE E.DataDem IS NULL AND A.SitPeriodo = 1 AND A.DataFinal <= '2027-06-30'
  AND NOT instr(E.Traits, 'relocated') AND NOT instr(E.Traits, 'reassigned')
  -- nor the year in which a sick leave that runs on began, which waits for the return
  AND NOT EXISTS (SELECT 1 FROM Afastamento L JOIN Situacao S ON S.CodigoSit = L.CodigoSit AND S.PerdeFerias = 1
                  WHERE L.CodigoEmpresa = E.CodigoEmpresa AND L.CodigoFuncContr = E.CodigoFuncContr
                    AND L.DataTermino IS NULL AND L.DataAfast BETWEEN A.DataInicial AND A.DataFinal);

-- The sick and accident leaves that lose the year, to their return; no rest is booked to begin within one.
CREATE TEMP TABLE DemoLosingLeave AS
SELECT L.CodigoEmpresa, L.CodigoFuncContr, L.DataAfast, coalesce(L.DataTermino, '2099-12-31') AS Until
FROM Afastamento L
JOIN Situacao S ON S.CodigoSit = L.CodigoSit AND S.PerdeFerias = 1;
CREATE INDEX temp.DemoLosingLeaveByContract ON DemoLosingLeave (CodigoEmpresa, CodigoFuncContr);

-- The collective vacations take the first open year of everyone in their place, but those still away when it begins.
INSERT INTO ProgFerias (CodigoEmpresa, CodigoFuncContr, DataInicial, InicProgFerias, FimProgFerias, DiasFerias,
                        DataPgto, CodigoFeriasColetivas)
SELECT Y.CodigoEmpresa, Y.CodigoFuncContr, Y.DataInicial, C.DataInicialFerias,
       date(C.DataInicialFerias, (C.DiasFerias - 1) || ' days'), C.DiasFerias, Paid.Day, C.CodigoFeriasColetivas
FROM DemoOpenYear Y
JOIN FeriasColetivas C ON C.CodigoEmpresa = Y.CodigoEmpresa AND C.CodigoEstab = Y.CodigoEstab
                      AND (C.ClassifOrgan IS NULL OR Y.ClassifOrgan LIKE C.ClassifOrgan || '.%')
JOIN DemoWorkingDay Paid ON Paid.Due = date(C.DataInicialFerias, '-2 days')
WHERE Y.YearNumber = 1 AND NOT EXISTS (SELECT 1 FROM ReciboFerias R
                                       WHERE R.CodigoEmpresa = Y.CodigoEmpresa AND R.CodigoFuncContr = Y.CodigoFuncContr
                                         AND R.DataInicial = Y.DataInicial)
  AND NOT EXISTS (SELECT 1 FROM DemoLosingLeave L
                  WHERE L.CodigoEmpresa = Y.CodigoEmpresa AND L.CodigoFuncContr = Y.CodigoFuncContr
                    AND C.DataInicialFerias BETWEEN L.DataAfast AND L.Until);

-- Every other open year is booked some months after it ends, on the first Monday of the month on which a rest may begin,
-- unless the employee is away then: the rest of the right, with a third of the right sold for every fourth employee.
-- Payment is due by two days before the rest, on a working day, and is not yet dated for some.
INSERT INTO ProgFerias (CodigoEmpresa, CodigoFuncContr, DataInicial, InicProgFerias, FimProgFerias, DiasFerias,
                        DiasAbono, DataAbono, PagaAdto13, DescAdto, DataPgto)
SELECT CodigoEmpresa, CodigoFuncContr, DataInicial, Start, date(Start, (Days - 1) || ' days'), Days, Sold,
       iif(Sold > 0, date(Start, Days || ' days'), NULL), N % 6 = 1, N % 8 = 3,
       iif(N % 11 = 5, NULL, (SELECT Day FROM DemoWorkingDay WHERE Due = date(Start, '-2 days')))
FROM (SELECT Y.*,
             (SELECT min(Monday) FROM (SELECT date(Y.DataFinal, '+' || (1 + Y.N % 9) || ' months', 'start of month',
                                                   'weekday 1', '+' || (7 * Week) || ' days') AS Monday
                                       FROM (SELECT 0 AS Week UNION ALL SELECT 1 UNION ALL SELECT 2))
              WHERE Monday IN (SELECT Data FROM DemoRestDay)) AS Start,
             Y.DiasDireito - coalesce(P.DiasFerias, 0) - iif(Y.N % 4 = 0, Y.DiasDireito / 3, 0) AS Days,
             iif(Y.N % 4 = 0, Y.DiasDireito / 3, 0) AS Sold
      FROM DemoOpenYear Y
      LEFT JOIN ProgFerias P USING (CodigoEmpresa, CodigoFuncContr, DataInicial)
      WHERE NOT EXISTS (SELECT 1 FROM ReciboFerias R
                        WHERE R.CodigoEmpresa = Y.CodigoEmpresa AND R.CodigoFuncContr = Y.CodigoFuncContr
                          AND R.DataInicial = Y.DataInicial)) AS B
WHERE Days > 0 AND NOT EXISTS (SELECT 1 FROM DemoLosingLeave L
                               WHERE L.CodigoEmpresa = B.CodigoEmpresa AND L.CodigoFuncContr = B.CodigoFuncContr
                                 AND B.Start BETWEEN L.DataAfast AND L.Until);

-- A vacation already received was booked as it came out, except for every fifth, booked a day longer.
INSERT INTO ProgFerias (CodigoEmpresa, CodigoFuncContr, DataInicial, SeqReciboFerias, InicProgFerias, FimProgFerias,
                        DiasFerias, DiasAbono, DataAbono, DataPgto)
SELECT R.CodigoEmpresa, R.CodigoFuncContr, R.DataInicial, R.SeqReciboFerias, R.DataInicialFerias,
       date(R.DataFinalFerias, iif(E.N % 5 = 2, '+1 day', '+0 days')), R.DiasFerias + iif(E.N % 5 = 2, 1, 0),
       R.DiasAbono, R.DataAbono, R.DataPgto
FROM ReciboFerias R
JOIN DemoEmployee E USING (CodigoEmpresa, CodigoFuncContr)
WHERE R.SeqReciboFerias = 1;

-- The union's days to disregard that fall within a booked rest lengthen it, each pushing the end a day further.
WITH RECURSIVE Rest(CodigoEmpresa, CodigoFuncContr, DataInicial, InicProgFerias, CodigoSind, Days, Fim) AS (
  SELECT P.CodigoEmpresa, P.CodigoFuncContr, P.DataInicial, P.InicProgFerias, Y.CodigoSind, P.DiasFerias,
         P.FimProgFerias
  FROM ProgFerias P
  JOIN DemoOpenYear Y USING (CodigoEmpresa, CodigoFuncContr, DataInicial)
  UNION ALL
  SELECT CodigoEmpresa, CodigoFuncContr, DataInicial, InicProgFerias, CodigoSind, Days,
         date(InicProgFerias, (Days - 1 + (SELECT count(*) FROM SindDiaDesconsiderar D
                                           WHERE D.CodigoSind = Rest.CodigoSind
                                             AND D.Data BETWEEN Rest.InicProgFerias AND Rest.Fim)) || ' days')
  FROM Rest
  WHERE date(InicProgFerias, (Days - 1 + (SELECT count(*) FROM SindDiaDesconsiderar D
                                          WHERE D.CodigoSind = Rest.CodigoSind
                                            AND D.Data BETWEEN Rest.InicProgFerias AND Rest.Fim)) || ' days') > Fim
)
UPDATE ProgFerias AS P SET FimProgFerias = L.Fim, DataAbono = iif(P.DiasAbono > 0, date(L.Fim, '+1 day'), NULL)
FROM (SELECT CodigoEmpresa, CodigoFuncContr, DataInicial, InicProgFerias, max(Fim) AS Fim FROM Rest GROUP BY 1, 2, 3, 4) L
WHERE L.CodigoEmpresa = P.CodigoEmpresa AND L.CodigoFuncContr = P.CodigoFuncContr AND L.DataInicial = P.DataInicial
  AND L.InicProgFerias = P.InicProgFerias AND L.Fim > P.FimProgFerias;

INSERT INTO ProgFeriasDiasDescon (CodigoEmpresa, CodigoFuncContr, DataInicial, InicProgFerias, SeqReciboFerias, Data)
SELECT P.CodigoEmpresa, P.CodigoFuncContr, P.DataInicial, P.InicProgFerias, P.SeqReciboFerias, D.Data
FROM ProgFerias P
JOIN DemoOpenYear Y USING (CodigoEmpresa, CodigoFuncContr, DataInicial)
JOIN SindDiaDesconsiderar D ON D.CodigoSind = Y.CodigoSind AND D.Data BETWEEN P.InicProgFerias AND P.FimProgFerias;
