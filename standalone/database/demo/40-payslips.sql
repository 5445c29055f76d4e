-- One payslip for each employee and month of their contract, still without lines.

-- Days are the days paid as salary, of a 30-day month. Salary is a whole month's pay, and Minutes its working load.
CREATE TEMP TABLE DemoPayslip (
  Payslip INTEGER PRIMARY KEY, N INTEGER, Month INTEGER, Compet DATE, LastDay DATE,
  CodigoEmpresa INTEGER, CodigoPerCalculo INTEGER, CodigoFuncContr INTEGER, CodigoEstab INTEGER, ClassifOrgan TEXT,
  CodigoCentroCusto INTEGER, CodigoTabINSS INTEGER, Kind TEXT, Traits TEXT, ValorSal REAL, Salary REAL, Minutes INTEGER,
  Days INTEGER, DependIR INTEGER, DependSF INTEGER,
  UNIQUE (CodigoEmpresa, CodigoFuncContr, Compet)
);

-- The lines of the payslips. Later files add to it; the totals stage copies it to CalculoEvento.
CREATE TEMP TABLE DemoLine (
  Payslip INTEGER, CodigoEvento INTEGER, Valor REAL, Refer REAL DEFAULT 0, Base REAL DEFAULT 0,
  PRIMARY KEY (Payslip, CodigoEvento)
) WITHOUT ROWID;

-- The history tables are read directly: the views would look up much that is not needed here.
INSERT INTO FuncPerCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, DataLocal, DataCargo, DataSalario,
                            DependIR, DependSF, CodigoSind, DataPgtoFolha)
SELECT P.CodigoEmpresa, P.CodigoPerCalculo, E.CodigoFuncContr,
       (SELECT max(DataTransf) FROM FuncLocal
        WHERE CodigoEmpresa = E.CodigoEmpresa AND CodigoFuncContr = E.CodigoFuncContr
          AND DataTransf <= P.DataFinalFolha),
       (SELECT max(DataInicial) FROM FuncCargo
        WHERE CodigoEmpresa = E.CodigoEmpresa AND CodigoFuncContr = E.CodigoFuncContr
          AND DataInicial <= P.DataFinalFolha),
       (SELECT max(DataInicial) FROM FuncSalario
        WHERE CodigoEmpresa = E.CodigoEmpresa AND CodigoFuncContr = E.CodigoFuncContr
          AND DataInicial <= P.DataFinalFolha),
       (SELECT count(DataInicial) FROM DependPerIR
        WHERE CodigoEmpresa = E.CodigoEmpresa AND CodigoFuncContr = E.CodigoFuncContr
          AND DataInicial <= P.DataFinalFolha),
       -- A child counts from the month of its birth to that in which it reaches its age limit.
       (SELECT count(*) FROM Dependente
        WHERE CodigoEmpresa = E.CodigoEmpresa AND CodigoFuncContr = E.CodigoFuncContr AND IdadeLimSalFam > 0
          AND DataNasc <= P.DataFinalFolha AND date(DataNasc, '+' || IdadeLimSalFam || ' years') >= P.Compet),
       E.CodigoEmpresa,  -- each company has the union of its own number
       -- A leaver's last month is paid with the termination.
       coalesce((SELECT DataPgtoResc FROM Rescisao
                 WHERE CodigoEmpresa = E.CodigoEmpresa AND CodigoFuncContr = E.CodigoFuncContr
                   AND CodigoPerCalculo = P.CodigoPerCalculo AND Complementar = 1), P.DataPgto)
FROM PeriodoCalculo P
CROSS JOIN DemoEmployee E ON E.CodigoEmpresa = P.CodigoEmpresa
WHERE P.CodigoTipoCalc = 1 AND E.DataAdm <= P.DataFinalFolha AND (E.DataDem IS NULL OR E.DataDem >= P.Compet);

-- A demo contract keeps one schedule, and has one salary row for a date. What a contract alone decides is looked up
-- once for each contract, not for each of its months.
WITH Contract AS MATERIALIZED (
  SELECT E.CodigoEmpresa, E.CodigoFuncContr, E.N, E.Kind, E.Traits, E.DataAdm, E.DataDem, T.CodigoTabINSS,
         H.CargaHorMensal
  FROM DemoEmployee E
  CROSS JOIN FuncContrato USING (CodigoEmpresa, CodigoFuncContr)
  CROSS JOIN TipoContrato T USING (CodigoTipoContr)
  CROSS JOIN FuncEscala USING (CodigoEmpresa, CodigoFuncContr)
  CROSS JOIN Escala H USING (CodigoEscala))
INSERT INTO DemoPayslip
SELECT NULL, E.N, Month, Compet, LastDay, CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, L.CodigoEstab,
       L.ClassifOrgan, CodigoCentroCusto, CodigoTabINSS, Kind, Traits, ValorSal,
       round(ValorSal * CASE TipoSalario WHEN 4 THEN 30 WHEN 5 THEN CargaHorMensal / 60.0 ELSE 1 END, 2),
       CargaHorMensal,
       julianday(min(LastDay, coalesce(E.DataDem, LastDay))) - julianday(max(Compet, E.DataAdm)) + 1,
       DependIR, DependSF
FROM PeriodoCalculo
CROSS JOIN DemoMonth USING (Compet)
CROSS JOIN FuncPerCalculo USING (CodigoEmpresa, CodigoPerCalculo)
CROSS JOIN Contract E USING (CodigoEmpresa, CodigoFuncContr)
CROSS JOIN FuncLocal L USING (CodigoEmpresa, CodigoFuncContr)
CROSS JOIN FuncSalario S USING (CodigoEmpresa, CodigoFuncContr)
WHERE L.DataTransf = DataLocal AND S.DataInicial = DataSalario;

-- Days of a payslip's month that are not paid as salary: vacation (situation 2) but the days sold, and leave after the
-- employer's days. A month away from its first day to its last is a whole month of 30 days, as a month at work is.
CREATE TEMP TABLE DemoAway AS
SELECT Payslip, CodigoSit,
       iif(Since <= Compet AND Until >= LastDay, 30, julianday(min(Until, LastDay)) - julianday(max(Since, Compet)) + 1)
         AS Days
FROM (SELECT CodigoEmpresa, CodigoFuncContr, CodigoSit, date(DataAfast, DiasLicMedica || ' days') AS Since,
             coalesce(DataTermino, '2099-12-31') AS Until
      FROM Afastamento WHERE CodigoSit IN (3, 4, 5, 6, 8)
      UNION ALL
      SELECT CodigoEmpresa, CodigoFuncContr, 2,
             date(DataInicialFerias, iif(DataAbono = DataInicialFerias, DiasAbono, 0) || ' days'),
             date(DataFinalFerias, -iif(DataAbono > DataInicialFerias, DiasAbono, 0) || ' days')
      FROM ReciboFerias WHERE SeqReciboFerias = 1)
JOIN DemoPayslip USING (CodigoEmpresa, CodigoFuncContr)
WHERE Since <= LastDay AND Until >= Compet;

UPDATE DemoPayslip SET Days = 30 WHERE Days = substr(LastDay, 9) + 0;
UPDATE DemoPayslip AS P SET Days = max(0, P.Days - A.Days)
FROM (SELECT Payslip, sum(Days) AS Days FROM DemoAway GROUP BY Payslip) A
WHERE A.Payslip = P.Payslip;

-- A teacher's month by lesson type: the weekly load times the weeks paid, rest included.
CREATE TEMP TABLE DemoLessonPay AS
SELECT Payslip, CodigoProfTipoAula, ValorAula, Minutes, round(Minutes * ValorAula / 60, 2) AS Valor
FROM (SELECT Payslip, CodigoProfTipoAula, ValorAula,
             round((QtdeHoraDiurna + QtdeHoraNoturna) * (IndiceSemanal + IndiceDSR) * Days / 30) AS Minutes
      FROM FuncContratoProf
      JOIN FuncSalarioProf USING (CodigoEmpresa, CodigoFuncContr, CodigoProfTipoAula, DataInicial)
      JOIN DemoPayslip USING (CodigoEmpresa, CodigoFuncContr)
      WHERE LastDay BETWEEN DataInicial AND coalesce(DataFinal, LastDay) AND Days > 0);

UPDATE DemoPayslip AS P SET Salary = round(L.Valor * 30 / Days, 2), Minutes = round(L.Minutes * 30 / Days)
FROM (SELECT Payslip, sum(Valor) AS Valor, sum(Minutes) AS Minutes FROM DemoLessonPay GROUP BY Payslip) L
WHERE L.Payslip = P.Payslip;

-- An intermittent worker's month is one call of five 8-hour days.
UPDATE DemoPayslip SET Salary = round(ValorSal * 40, 2), Minutes = 2400 WHERE Kind = 'intermittent';
