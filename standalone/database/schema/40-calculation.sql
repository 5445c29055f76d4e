-- Events, calculation periods and the calculated payroll.

-- The events (rubricas) of a payroll. Codes from 5000 up are totals, not lines.
CREATE TABLE Evento (
  CodigoEvento INTEGER NOT NULL,
  DescrEvento VARCHAR(50),
  -- 1 earning, 2 advantage, 3 deduction, 4 information, 5 other earning, 6 other deduction, 7 total. Only 1 to 3 enter
  -- the net pay
  TipoEvento INTEGER DEFAULT 1,
  CodigoEstrut VARCHAR(20),  -- dotted code that tells reports what the event is; see docs/database.md
  -- how it is calculated: 1 salary, 4 director's fee, 18 family allowance, 82 FGTS, 83 PIS
  CodigoProced INTEGER DEFAULT 0,
  -- its reference is 1 minutes, 2 days, 3 none, 4 hours or days by procedure, 5 per cent, 6 a count, 7 the base
  ReferEvento INTEGER DEFAULT 3,
  ValorCalculo REAL DEFAULT 0,  -- the percentage or factor that it is calculated with
  IncideINSS INTEGER DEFAULT 0,  -- 1 adds to the INSS base, -1 is taken from it
  IncideIRRF INTEGER DEFAULT 0,  -- likewise for income tax
  IncideFGTS INTEGER DEFAULT 0,  -- likewise for FGTS
  -- 1: its monthly results enter the averages that vacations, notice and the 13th salary pay. One whose reference is
  -- in minutes is averaged as hours, valued at the current hourly rate plus ValorCalculo per cent
  IncideMedia INTEGER DEFAULT 0,
  -- Where a termination statement lists it: the group of its lines (ClassifRescisao), the field of the termination
  -- form that it fills (CampoRescisao) and its code on the HomologNet form, null when that form does not list it.
  ClassifRescisao INTEGER,
  CampoRescisao INTEGER,
  CodigoEventoHomolognet INTEGER,
  RemunRescisao INTEGER DEFAULT 0,  -- 1: part of the monthly remuneration that a termination is calculated on
  -- Where the yearly withholding return and the income statements put its lines, when OrigemDadoDirf is 1 (the
  -- payroll): 1 taxable income, 2 official social security, 3 private pension, 4 alimony, 5 income tax withheld, 6 to 8
  -- and 10 to 12 exempt income, 9 profits and dividends, 13 the 13th salary, taxed at source only, 14 the income tax on
  -- it, 17 what is taken from the 13th salary; 0 nowhere. FormaInformeDirf is 1 when its lines add to that place, -1
  -- when they are taken from it.
  OrigemDadoDirf INTEGER DEFAULT 1,
  LocalInformeDirf INTEGER DEFAULT 0,
  FormaInformeDirf INTEGER DEFAULT 0,
  PRIMARY KEY (CodigoEvento)
) WITHOUT ROWID;

-- A company's own setting for an event. An event without a row is allocated.
CREATE TABLE EventoEmp (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoEvento INTEGER NOT NULL,
  PermiteRateio INTEGER DEFAULT 1,
  Ativo INTEGER DEFAULT 1,  -- 0: the company no longer uses the event, and no new row may name it
  PRIMARY KEY (CodigoEmpresa, CodigoEvento)
) WITHOUT ROWID;

-- Kinds of calculation: 1 monthly, 5 a month of an agreement's back pay, 7 complementary, 9 the period that groups
-- the months of type 5, 10 advance, 12 profit sharing, 20 advance of the 13th salary, 21 13th salary, 22 and 23 its
-- adjustments, 60 termination.
CREATE TABLE TipoCalculo (
  CodigoTipoCalc INTEGER NOT NULL,
  DescrTipoCalc VARCHAR(50),
  PRIMARY KEY (CodigoTipoCalc)
) WITHOUT ROWID;

-- Calculation periods. Each company numbers its own; those of one payroll share Compet and CodigoTipoCalc.
CREATE TABLE PeriodoCalculo (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoPerCalculo INTEGER NOT NULL,
  CodigoTipoCalc INTEGER DEFAULT 1,
  Compet DATE,  -- first day of the month
  DataInicialFolha DATE,
  DataFinalFolha DATE,
  DataPgto DATE,
  CodigoPerCalculoAgrupador INTEGER,
  CodigoSindDissidioEmp INTEGER,
  TipoApuracaoAnterior INTEGER,
  CodigoPerCalcCompl INTEGER,  -- the period that a complementary one adds to
  CodigoEmpresaCompl INTEGER,
  TipoDctoCompl INTEGER,  -- what a complementary period (type 7) pays: 1 a salary difference, 3 a court ruling's
  PRIMARY KEY (CodigoEmpresa, CodigoPerCalculo)
) WITHOUT ROWID;
CREATE INDEX PeriodoCalculoPorCompet ON PeriodoCalculo (Compet, CodigoTipoCalc);

-- The months that a complementary period or a court settlement covers.
CREATE TABLE PeriodoCalculoOutInf (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoPerCalculo INTEGER NOT NULL,
  PeriodoInicial DATE,
  PeriodoFinal DATE,
  DataHomolg DATE,  -- the day the court homologated a settlement
  PRIMARY KEY (CodigoEmpresa, CodigoPerCalculo)
) WITHOUT ROWID;

-- A contract calculated in a period, with the keys of the history rows that the calculation used.
CREATE TABLE FuncPerCalculo (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoPerCalculo INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  DataLocal DATE,  -- FuncLocal.DataTransf
  DataCargo DATE,  -- FuncCargo.DataInicial
  DataSalario DATE,  -- FuncSalario.DataInicial
  SeqFuncSalario INTEGER DEFAULT 1,
  CodigoSind INTEGER,
  DataPgtoFolha DATE,
  DependIR INTEGER DEFAULT 0,  -- dependants counted for income tax
  DependSF INTEGER DEFAULT 0,  -- children counted for the family allowance
  LiquidoJaPago REAL DEFAULT 0,  -- the part of the net pay that was settled outside this payroll
  PRIMARY KEY (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr)
) WITHOUT ROWID;
CREATE INDEX FuncPerCalculoPorContrato ON FuncPerCalculo (CodigoFuncContr, CodigoEmpresa);

-- The calculated events of a contract. Amounts are positive, deductions too.
CREATE TABLE CalculoEvento (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoPerCalculo INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  CodigoEvento INTEGER NOT NULL,
  ValorEvento REAL DEFAULT 0,
  ReferEvento REAL DEFAULT 0,
  BaseEvento REAL DEFAULT 0,
  PRIMARY KEY (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEvento)
) WITHOUT ROWID;
-- A period's lines event by event, with what their totals add up: a sum by event needs no sort of every line.
CREATE INDEX CalculoEventoPorEvento ON CalculoEvento (CodigoEmpresa, CodigoPerCalculo, CodigoEvento, ReferEvento,
  ValorEvento);

-- The share of each calculated event that falls to an allocation key: a service taker, a cost centre and a lesson
-- type, each null when the key has none. A company that allocates its pay has every event of every contract here, a
-- contract that is not split under the key of its workplace's cost centre alone; the shares of an event add up to it.
-- A reference that is no length of time stays whole.
CREATE TABLE CalculoRateio (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoPerCalculo INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  CodigoOutEmp INTEGER,
  CodigoEvento INTEGER NOT NULL,
  ValorEvento REAL DEFAULT 0,
  ReferEvento REAL DEFAULT 0,
  BaseEvento REAL DEFAULT 0,
  CodigoCentroCusto INTEGER,
  CodigoProfTipoAula INTEGER,
  PRIMARY KEY (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoOutEmp, CodigoCentroCusto, CodigoProfTipoAula,
               CodigoEvento)
);
-- The key holds nulls, which it would let repeat: null and 0 are the same "none" here.
CREATE UNIQUE INDEX CalculoRateioChave ON CalculoRateio (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr,
  coalesce(CodigoOutEmp, 0), coalesce(CodigoCentroCusto, 0), coalesce(CodigoProfTipoAula, 0), CodigoEvento);

-- A teacher's events by lesson type. A row belongs to a period, a vacation, a termination or a convocation; the keys
-- of the others are null.
CREATE TABLE CalculoProf (
  CodigoEmpresa INTEGER,
  CodigoFuncContr INTEGER,
  CodigoPerCalculo INTEGER,
  CodigoEvento INTEGER,
  CodigoProfTipoAula INTEGER,
  ValorEvento REAL DEFAULT 0,
  ReferEvento REAL DEFAULT 0,
  BaseEvento REAL DEFAULT 0,
  DataInicial DATE,
  DataInicialFerias DATE,
  SeqReciboFerias INTEGER,
  Complementar INTEGER,
  ResilicaoSeq INTEGER,
  CodigoConvocacao INTEGER,
  SeqReciboIntermitente INTEGER,
  Compet DATE,
  Seq INTEGER DEFAULT 1,
  OrigemDado INTEGER,
  PRIMARY KEY (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEvento, CodigoProfTipoAula, Seq,
    DataInicialFerias, SeqReciboFerias, Complementar, ResilicaoSeq, CodigoConvocacao, SeqReciboIntermitente, Compet)
);
CREATE INDEX CalculoProfPorContrato ON CalculoProf (CodigoEmpresa, CodigoFuncContr, CodigoPerCalculo);
CREATE INDEX CalculoProfPorPeriodo ON CalculoProf (CodigoEmpresa, CodigoPerCalculo);

-- How an INSS event was reached, one line per bracket. Keyed like CalculoProf.
CREATE TABLE MemoriaCalculo (
  CodigoEmpresa INTEGER,
  CodigoFuncContr INTEGER,
  CodigoPerCalculo INTEGER,
  CodigoEvento INTEGER,
  Seq INTEGER DEFAULT 1,
  DescFormula VARCHAR(200),
  DataInicial DATE,
  DataInicialFerias DATE,
  Complementar INTEGER,
  CodigoConvocacao INTEGER,
  Compet DATE,
  PRIMARY KEY (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEvento, Seq, DataInicialFerias, Complementar,
    CodigoConvocacao, Compet)
);
CREATE INDEX MemoriaCalculoPorContrato ON MemoriaCalculo (CodigoEmpresa, CodigoFuncContr, CodigoPerCalculo);
