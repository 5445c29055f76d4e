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

INSERT INTO FuncPerCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, DataLocal, DataCargo, DataSalario,
                            SeqFuncSalario, CodigoSind, DataPgtoFolha, DependIR, DependSF)
SELECT P.CodigoEmpresa, P.CodigoPerCalculo, F.CodigoFuncContr, F.DataTransf, F.DataInicialFC, F.DataInicialFS,
       F.SeqFuncSalario, F.CodigoSind, P.DataPgto,
       (SELECT count(*) FROM DependPerIR
        WHERE CodigoEmpresa = F.CodigoEmpresa AND CodigoFuncContr = F.CodigoFuncContr AND DataInicial <= F.DataRef),
       (SELECT count(*) FROM Dependente
        WHERE CodigoEmpresa = F.CodigoEmpresa AND CodigoFuncContr = F.CodigoFuncContr AND IdadeLimSalFam > 0)
FROM PeriodoCalculo P
JOIN VFuncionarioNaData F ON F.CodigoEmpresa = P.CodigoEmpresa AND F.DataRef = P.DataFinalFolha
WHERE P.CodigoTipoCalc = 1 AND F.DataAdm <= P.DataFinalFolha AND (F.DataDem IS NULL OR F.DataDem >= P.Compet);

INSERT INTO DemoPayslip
SELECT NULL, E.N, M.Month, M.Compet, M.LastDay, F.CodigoEmpresa, F.CodigoPerCalculo, F.CodigoFuncContr, F.CodigoEstab,
       F.ClassifOrgan, F.CodigoCentroCusto, T.CodigoTabINSS, E.Kind, E.Traits, F.ValorSal,
       round(F.ValorSal * CASE F.TipoSalario WHEN 4 THEN 30 WHEN 5 THEN F.CargaHorMensal / 60.0 ELSE 1 END, 2),
       F.CargaHorMensal,
       julianday(min(M.LastDay, coalesce(F.DataDem, M.LastDay))) - julianday(max(M.Compet, F.DataAdm)) + 1,
       F.DependIR, F.DependSF
FROM VFuncionarioCalculo F
JOIN DemoMonth M ON M.Compet = F.Compet
JOIN DemoEmployee E ON E.N = F.CodigoFuncPessoa
JOIN TipoContrato T ON T.CodigoTipoContr = F.CodigoTipoContr
WHERE F.CodigoTipoCalc = 1
ORDER BY F.CodigoEmpresa, F.CodigoPerCalculo, F.CodigoFuncContr;

-- Days of a payslip's month that are not paid as salary: vacation (situation 2), and leave after the employer's days.
CREATE TEMP TABLE DemoAway AS
SELECT Payslip, CodigoSit, julianday(min(Until, LastDay)) - julianday(max(Since, Compet)) + 1 AS Days
FROM (SELECT CodigoEmpresa, CodigoFuncContr, CodigoSit, date(DataAfast, DiasLicMedica || ' days') AS Since,
             coalesce(DataTermino, '2099-12-31') AS Until
      FROM Afastamento WHERE CodigoSit IN (3, 4, 5, 6, 8)
      UNION ALL
      SELECT CodigoEmpresa, CodigoFuncContr, 2, DataInicialFerias, DataFinalFerias FROM ReciboFerias)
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
