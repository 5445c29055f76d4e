-- Medical exams: on hiring, the periodic ones valid in the last year with the next one booked, and on leaving. One
-- employee in six has missed this year's. Only the factory keeps occupational-health profiles.

INSERT INTO ExameMedico (CodigoExameMed, DescrExameMed, TipoExameMed, MesesRenov, MesesRenovExcecao) VALUES
  (1, 'Admissional', 1, 24, 12), (2, 'Periódico', 2, 24, 12), (5, 'Demissional', 5, 0, 0),
  (6, 'Toxicológico', 6, 30, 30);

INSERT INTO OutraEmpresa (CodigoOutEmp, NomeOutEmp, FantOutEmp, InscrFederal, CodigoTipoLograd, EnderOutEmp,
                          NumeroEnder, BairroOutEmp, SiglaEstado, CodigoMunic)
VALUES (481, 'Clínica Guabiroba Ltda', 'Clínica Guabiroba', '90.693.714/0001-15', 1, 'dos Médicos', 140, 'Centro',
        'PR', 1);
INSERT INTO OutraEmpEmp (CodigoEmpresa, CodigoOutEmp, TipoOutEmp) SELECT CodigoEmpresa, 481, 5 FROM Empresa;
INSERT INTO Terceiro (CodigoTerc, NomeTerc, CodigoTipoContr, CPFTerc, PISTerc, SiglaEstado, CodigoMunic)
VALUES (48, 'Dra. Lúcia Amaral Bastos', 11, '41837062544', '12076543211', 'PR', 1);
UPDATE CfgEmpresaPyx SET UtilPPP = 1 WHERE CodigoEmpresa = 1;

-- The clinic sees employees on working days: an exam that falls due on a weekend or a holiday is done on the last
-- working day before it. DemoExamDay gives that day for each day of the years in which exams fall.
CREATE TEMP TABLE DemoExamDay (Data DATE PRIMARY KEY, ExamDay DATE) WITHOUT ROWID;
INSERT INTO DemoExamDay SELECT Data, Workday FROM DemoWorkday;

-- Each exam is due when the one before it runs out: after two years from the age of 18 to 45, otherwise after one.
-- Its validity runs from the day on which it was done.
WITH RECURSIVE Exam(N, CodigoExameMed, Due, Done, Expires) AS (
  SELECT N, 1, NULL, NULL, date(DataAdm, '-3 days') FROM DemoEmployee WHERE NOT instr(Kind, 'director')
  UNION ALL
  SELECT N, iif(Due IS NULL, 1, 2), D.ExamDay,
         D.ExamDay <= '2026-11-30' AND (Due IS NULL OR N % 6 <> 0 OR D.ExamDay < '2026-01-01'),
         date(D.ExamDay, iif(D.ExamDay >= date(DataNasc, '+18 years') AND D.ExamDay < date(DataNasc, '+46 years'),
                         '+24 months', '+12 months'))
  FROM Exam
  JOIN DemoExamDay D ON D.Data = Exam.Expires
  JOIN FuncPessoa ON CodigoFuncPessoa = N
  WHERE Due IS NULL OR Done
)
INSERT INTO FuncExameMed (CodigoEmpresa, CodigoFuncContr, DataExame, CodigoExameMed, DataRealizado, Validade)
SELECT CodigoEmpresa, CodigoFuncContr, Due, CodigoExameMed, iif(Done, Due, NULL), iif(Done, Expires, NULL)
FROM Exam
JOIN DemoEmployee USING (N)
WHERE Due <= coalesce(DataDem, Due) AND (CodigoExameMed = 1 OR Expires >= '2025-12-01')
UNION ALL
SELECT CodigoEmpresa, CodigoFuncContr, D.ExamDay, 5, D.ExamDay, NULL
FROM DemoEmployee JOIN DemoExamDay D ON D.Data = DataDem
UNION ALL  -- storekeepers drive the lorry
SELECT CodigoEmpresa, CodigoFuncContr, D.ExamDay, 6, D.ExamDay, date(D.ExamDay, '+30 months')
FROM DemoEmployee JOIN DemoExamDay D ON D.Data = DataAdm WHERE CodigoCargo = 7;

UPDATE FuncExameMed SET CodigoOutEmpEmp = 481, Responsavel = 2, CodigoTerc = 48 WHERE DataRealizado IS NOT NULL;
