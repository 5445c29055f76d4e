-- Notices of dismissal: the employer's notices of the latest month whose contracts are still running. Those of the
-- terminations follow them in 86-notice-records.sql, once the terminations have their final shape.

-- Given on 16 November: 30 days and 3 more for each full year of service, 90 at most. At most 30 are worked, and the
-- rest paid; none is paid in lieu whole, which would have ended the contract on its day, within the month's payroll.
-- Each ends on its last worked day, counted from the day after the notice or, in one shape, from the notice's own day.
-- Each is paid at the establishment within ten days of its end (VDataPgtoRescisao). Some are
-- resignations, whose notice is 30 days whatever the service. Their profiles have no leave nor vacation in the notice,
-- and none is a mother on leave, whose post is hers until five months after the birth.
WITH Notice AS (
  SELECT E.*, '2026-11-16' AS Given, N % 3 AS Shape, N % 3 = 0 AND N % 20 = 7 AS Resigns,
         iif(N % 3 = 0 AND N % 20 = 7, 0, 1) * min(60, 3 * ((strftime('%Y', '2026-11-16') - strftime('%Y', DataAdm))
                      - (strftime('%m-%d', '2026-11-16') < strftime('%m-%d', DataAdm)))) AS Extra
  FROM DemoEmployee E
  WHERE DataDem IS NULL AND Kind IN ('monthly', 'hourly') AND N % 40 IN (7, 20, 22, 27, 32) AND DataAdm < '2026-10-01'
),
Shaped AS (
  SELECT *, iif(Extra > 0, 4, 1) AS NoticeKind, 30 AS Worked, Extra AS Paid, iif(Shape = 1, 1, 2) AS Counting
  FROM Notice
),
Ending AS (
  SELECT *, date(Given, '+' || (Worked - (Counting = 1)) || ' days') AS LastDay FROM Shaped
)
INSERT INTO FuncAvisoPrevio (CodigoEmpresa, CodigoFuncContr, DataAvPrevio, AvisoPrevio, InicioContagem, DiasAvisoTrab,
                             DiasAvInden, DataResc, CodigoCausa, DataHomologResc, LocalHomologResc)
SELECT D.CodigoEmpresa, D.CodigoFuncContr, Given, D.NoticeKind, Counting, Worked, Paid, LastDay, iif(Resigns, 4, 2),
       (SELECT DataPgtoResc FROM VDataPgtoRescisao
        WHERE DataResc = LastDay AND CodigoEmpresa = D.CodigoEmpresa AND CodigoEstab = D.CodigoEstab),
       'Departamento Pessoal, ' || T.DescrTipoLograd || ' ' || S.EnderecoEstab || ', ' || S.NumEnderEstab
FROM Ending D
JOIN Estab S ON S.CodigoEmpresa = D.CodigoEmpresa AND S.CodigoEstab = D.CodigoEstab
JOIN TipoLogradouro T USING (CodigoTipoLograd);

-- The dismissal exam of a running notice is booked at the clinic on the working day five days before the contract
-- ends, or before that (38-medical-exams.sql).
INSERT INTO FuncExameMed (CodigoEmpresa, CodigoFuncContr, DataExame, CodigoExameMed, CodigoOutEmpEmp)
SELECT CodigoEmpresa, CodigoFuncContr, max(DataAvPrevio, D.ExamDay), 5, 481
FROM FuncAvisoPrevio
JOIN FuncContrato USING (CodigoEmpresa, CodigoFuncContr)
JOIN DemoExamDay D ON D.Data = date(DataResc, '-5 days')
WHERE DataDem IS NULL;

-- Those dismissed in their first two years had another job before: until the month before they were hired, for the
-- two years before that; one in three had a claim of unemployment insurance that used four of its months.
INSERT INTO FuncContrAnt (CodigoEmpresa, CodigoFuncContr, DataInicial, DataFinal, NomeEmpregador, MesesDescons)
SELECT CodigoEmpresa, CodigoFuncContr, date(DataAdm, 'start of month', '-25 months'),
       date(DataAdm, 'start of month', '-1 month', '-1 day'), 'Comércio Ipê Amarelo Ltda', iif(N % 3 = 0, 4, 0)
FROM DemoEmployee
WHERE DataDem IS NOT NULL AND DataDem < date(DataAdm, '+2 years');
