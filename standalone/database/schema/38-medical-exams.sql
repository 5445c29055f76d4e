-- Occupational medical exams.

-- Kinds of exam.
CREATE TABLE ExameMedico (
  CodigoExameMed INTEGER NOT NULL,
  DescrExameMed VARCHAR(50),
  -- 1 on hiring, 2 periodic, 3 on returning to work, 4 on a change of job, 5 on leaving, 6 and 7 toxicological
  TipoExameMed INTEGER DEFAULT 2,
  DescrNaturezaPPP VARCHAR(100),  -- the nature of the exam, as the occupational profile names it
  MesesRenov INTEGER DEFAULT 0,  -- months to the next exam for those aged 18 to 45; 0 when none follows
  MesesRenovExcecao INTEGER DEFAULT 0,  -- the same for younger and older employees
  PRIMARY KEY (CodigoExameMed)
) WITHOUT ROWID;

-- An employee's exams, booked or carried out.
CREATE TABLE FuncExameMed (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  DataExame DATE NOT NULL,  -- the day on which it is due
  CodigoExameMed INTEGER NOT NULL,
  DataRealizado DATE,  -- null until it is carried out
  Validade DATE,  -- the day on which its certificate runs out
  CodigoOutEmpEmp INTEGER,  -- the clinic, in OutraEmpresa
  Responsavel INTEGER,  -- the doctor in charge is 1 the employee CodigoFuncContrResp, 2 the self-employed CodigoTerc
  CodigoFuncContrResp INTEGER,
  CodigoTerc INTEGER,
  ExameRSPPP VARCHAR(1) DEFAULT 'R',  -- an audiometry that is R the reference, S a sequential one
  ResultExame INTEGER,  -- 1 normal, 2 altered
  AlterExame INTEGER,  -- of an altered one: 1 stable, 2 worse
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, DataExame, CodigoExameMed)
) WITHOUT ROWID;
