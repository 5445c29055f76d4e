-- Notices of dismissal: that of every termination with a notice, as it was given, and the employer's notices of the
-- latest month whose contracts are still running. Each is paid at the establishment, nine days after it ends.

INSERT INTO FuncAvisoPrevio (CodigoEmpresa, CodigoFuncContr, DataAvPrevio, AvisoPrevio, InicioContagem, DiasAvisoTrab,
                             DiasAvInden, DiasAvReavido, DataResc, CodigoCausa, DataHomologResc, LocalHomologResc)
SELECT R.CodigoEmpresa, R.CodigoFuncContr, R.DataAvPrevio, R.AvisoPrevio, iif(R.InicioContagem = 1, 1, 2),
       R.DiasAvisoTrab, R.DiasAvInden, R.DiasAvReavido, R.DataResc, R.CodigoCausa, R.DataPgtoResc,
       'Departamento Pessoal, ' || T.DescrTipoLograd || ' ' || S.EnderecoEstab || ', ' || S.NumEnderEstab
FROM Rescisao R
JOIN DemoEmployee E USING (CodigoEmpresa, CodigoFuncContr)
JOIN Estab S ON S.CodigoEmpresa = E.CodigoEmpresa AND S.CodigoEstab = E.CodigoEstab
JOIN TipoLogradouro T USING (CodigoTipoLograd)
WHERE R.Complementar = 1 AND R.AvisoPrevio IN (1, 2, 4) AND R.DataAvPrevio IS NOT NULL;

-- Given on 16 November: 30 days and 3 more for each full year of service, 90 at most. They are all worked, all paid in
-- lieu, or the first 30 worked and the rest paid. A notice paid in lieu ends the contract on its day; the others end
-- on their last worked day, counted from the day after the notice. Some of the worked ones are resignations, whose
-- notice is 30 days whatever the service.
WITH Notice AS (
  SELECT E.*, '2026-11-16' AS Given, N % 3 AS Shape, N % 3 = 0 AND N % 20 = 7 AS Resigns,
         iif(N % 3 = 0 AND N % 20 = 7, 0, 1) * min(60, 3 * ((strftime('%Y', '2026-11-16') - strftime('%Y', DataAdm))
                      - (strftime('%m-%d', '2026-11-16') < strftime('%m-%d', DataAdm)))) AS Extra
  FROM DemoEmployee E
  WHERE DataDem IS NULL AND Kind IN ('monthly', 'hourly') AND N % 40 IN (7, 12, 22, 27, 32) AND DataAdm < '2026-10-01'
),
Shaped AS (
  SELECT *, CASE WHEN Shape = 1 THEN 2 WHEN Shape = 2 AND Extra > 0 THEN 4 ELSE 1 END AS NoticeKind,
         CASE Shape WHEN 0 THEN 30 + Extra WHEN 1 THEN 0 ELSE 30 END AS Worked,
         CASE Shape WHEN 0 THEN 0 WHEN 1 THEN 30 + Extra ELSE Extra END AS Paid
  FROM Notice
)
INSERT INTO FuncAvisoPrevio (CodigoEmpresa, CodigoFuncContr, DataAvPrevio, AvisoPrevio, InicioContagem, DiasAvisoTrab,
                             DiasAvInden, DataResc, CodigoCausa, DataHomologResc, LocalHomologResc)
SELECT D.CodigoEmpresa, D.CodigoFuncContr, Given, D.NoticeKind, 2, Worked, Paid, date(Given, '+' || Worked || ' days'),
       iif(Resigns, 4, 2),
       date(Given, '+' || (Worked + 9) || ' days'), 'Departamento Pessoal, ' || T.DescrTipoLograd || ' ' || S.EnderecoEstab || ', ' || S.NumEnderEstab
FROM Shaped D
JOIN Estab S ON S.CodigoEmpresa = D.CodigoEmpresa AND S.CodigoEstab = D.CodigoEstab
JOIN TipoLogradouro T USING (CodigoTipoLograd);

-- The dismissal exam of a running notice is booked at the clinic five days before the contract ends.
INSERT INTO FuncExameMed (CodigoEmpresa, CodigoFuncContr, DataExame, CodigoExameMed, CodigoOutEmpEmp)
SELECT CodigoEmpresa, CodigoFuncContr, max(DataAvPrevio, date(DataResc, '-5 days')), 5, 481
FROM FuncAvisoPrevio
JOIN FuncContrato USING (CodigoEmpresa, CodigoFuncContr)
WHERE DataDem IS NULL;

-- Those dismissed in their first two years had another job before: until the month before they were hired, for the
-- two years before that; one in three had a claim of unemployment insurance that used four of its months.
INSERT INTO FuncContrAnt (CodigoEmpresa, CodigoFuncContr, DataInicial, DataFinal, NomeEmpregador, MesesDescons)
SELECT CodigoEmpresa, CodigoFuncContr, date(DataAdm, 'start of month', '-25 months'),
       date(DataAdm, 'start of month', '-1 month', '-1 day'), 'Comércio Ipê Amarelo Ltda', iif(N % 3 = 0, 4, 0)
FROM DemoEmployee
WHERE DataDem IS NOT NULL AND DataDem < date(DataAdm, '+2 years');
