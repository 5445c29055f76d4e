-- Vacations and terminations.

-- The years in which vacation accrues.
CREATE TABLE PeriodoAquis (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  DataInicial DATE NOT NULL,
  DataFinal DATE,
  SitPeriodo INTEGER DEFAULT 1,  -- 1 open, 2 taken, 3 settled on termination, 5 lost by a long leave
  DataLimPgto DATE,
  DiasJaPagos REAL DEFAULT 0,
  DiasAbono REAL DEFAULT 0,
  DiasFaltas REAL DEFAULT 0,
  DiasServMilit INTEGER DEFAULT 0,
  DiasAfast INTEGER DEFAULT 0,
  DiasLicRem INTEGER DEFAULT 0,
  DiasLicMatern INTEGER DEFAULT 0,
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, DataInicial)
) WITHOUT ROWID;

-- A vacation receipt. Sequence 1 is the vacation as calculated. A vacation whose constitutional third is paid apart
-- has it on sequence 2; one paid in instalments has them on sequences 2 and up, each with its share of every event.
-- DataInicialFerias to DataFinalFerias spans the days of rest and the days sold; DataAbono is the first day sold, so
-- the days sold open the span or close it.
CREATE TABLE ReciboFerias (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  DataInicial DATE NOT NULL,  -- start of its accrual year
  DataInicialFerias DATE NOT NULL,
  SeqReciboFerias INTEGER NOT NULL DEFAULT 1,
  DataFinalFerias DATE,
  TipoRecibo INTEGER DEFAULT 1,  -- 1 individual, 2 collective, 3 paid on termination
  DiasFerias REAL DEFAULT 0,  -- days of rest
  DiasAbono REAL DEFAULT 0,  -- days sold back to the employer (abono pecuniário)
  DataAbono DATE,
  DiasDobroFerias REAL DEFAULT 0,  -- days of rest after the concession period, paid in double
  DiasDobroAbono REAL DEFAULT 0,  -- days sold after it
  PagaUmTerco INTEGER DEFAULT 1,  -- 1 the third is paid with the vacation, 0 apart
  PagaAdto13 INTEGER DEFAULT 0,  -- 1 the advance of the 13th salary is paid with it
  OrigemCalculo INTEGER DEFAULT 1,  -- 1 calculated by the payroll, 2 typed
  DataSolicAbono DATE,  -- when the employee asked to sell days
  DataAviso DATE,
  DataPgto DATE,
  DataRetornoFerias DATE,
  -- What the receipt's screen keeps beside the figures that the calculation reads.
  ConcessaoAbono INTEGER,  -- the days sold: 0 open the vacation, 1 close it, 2 none
  PercentualReciboFerias REAL,  -- an instalment's share of the vacation, in per cent
  DescAdto INTEGER DEFAULT 0,  -- 1 the salary advances are deducted
  DescontParcela INTEGER DEFAULT 0,  -- 1 the deductions are taken in instalments
  NumeroParcela INTEGER DEFAULT 0,
  CompetInicial DATE,  -- the month of the first instalment
  FormaGeracao INTEGER DEFAULT 0,  -- 0 none, 1 paid leave, 2 days of right only, 3 negative period
  DiasRemun REAL DEFAULT 0,  -- days of paid leave of a collective vacation
  DiasPremio INTEGER DEFAULT 0,  -- days of an attendance prize added to the rest
  DiasEstabilidade INTEGER,  -- days of job stability that the union grants after the vacation
  DescTaxaSind INTEGER DEFAULT 0,  -- 1 the union's fees are deducted
  DescParVale INTEGER DEFAULT 0,  -- 1 the vouchers' instalments are deducted
  CodigoUsuario INTEGER,  -- who wrote the receipt last, and when
  DataHoraLcto DATETIME,
  OrigemDado INTEGER,  -- 1 calculated, 2 typed, 3 imported
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, SeqReciboFerias)
) WITHOUT ROWID;

-- Days inside a vacation that do not count as vacation.
CREATE TABLE ReciboFeriasDiasDescon (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  DataInicialFerias DATE NOT NULL,
  Data DATE NOT NULL,
  DataInicial DATE,
  SeqReciboFerias INTEGER DEFAULT 1,
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, DataInicialFerias, Data)
) WITHOUT ROWID;

-- The events of a vacation receipt.
CREATE TABLE FeriasEvento (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  DataInicial DATE NOT NULL,
  DataInicialFerias DATE NOT NULL,
  SeqReciboFerias INTEGER NOT NULL DEFAULT 1,
  CodigoEvento INTEGER NOT NULL,
  ValorEvento REAL DEFAULT 0,
  ReferEvento REAL DEFAULT 0,
  BaseEvento REAL DEFAULT 0,
  OrigemDado INTEGER,
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, SeqReciboFerias, CodigoEvento)
) WITHOUT ROWID;

-- What is typed for a vacation receipt before it is calculated: events with their references or amounts.
CREATE TABLE FeriasMovim (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  DataInicial DATE NOT NULL,
  DataInicialFerias DATE NOT NULL,
  SeqReciboFerias INTEGER NOT NULL DEFAULT 1,
  CodigoEvento INTEGER NOT NULL,
  Seq INTEGER NOT NULL DEFAULT 1,
  ReferEvento REAL DEFAULT 0,
  ValorEvento REAL DEFAULT 0,
  OrigemDado INTEGER,  -- 1 calculated, 2 typed, 3 imported
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, SeqReciboFerias, CodigoEvento, Seq)
) WITHOUT ROWID;

-- Advances paid on account of a vacation; DataInicialFerias is empty until the vacation that settles one is known.
CREATE TABLE AdtoFerias (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  DataAdto DATE NOT NULL,
  DataInicial DATE,
  DataInicialFerias DATE,
  ValorAdto REAL DEFAULT 0,
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, DataAdto)
) WITHOUT ROWID;

-- What a payment of a vacation leaves owed to a later payroll, and the income tax withheld on each payment.
CREATE TABLE DebitoFolha (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  DataInicial DATE NOT NULL,
  DataInicialFerias DATE NOT NULL,
  SeqReciboFerias INTEGER NOT NULL DEFAULT 1,
  CodigoEvento INTEGER NOT NULL,
  Compet DATE,  -- the month of the payroll that deducts it
  ValorDebito REAL DEFAULT 0,
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, SeqReciboFerias, CodigoEvento)
) WITHOUT ROWID;
CREATE TABLE IRRFFolha (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  DataInicial DATE NOT NULL,
  DataInicialFerias DATE NOT NULL,
  SeqReciboFerias INTEGER NOT NULL DEFAULT 1,
  DataPgto DATE,
  BaseIRRF REAL DEFAULT 0,
  ValorIRRF REAL DEFAULT 0,
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, SeqReciboFerias)
) WITHOUT ROWID;

-- The events of a monthly payroll that repeat a vacation receipt.
CREATE TABLE FeriasEvDcto (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  CodigoPerCalculo INTEGER NOT NULL,
  CodigoEvento INTEGER NOT NULL,
  DataInicialFerias DATE NOT NULL,
  ValorEvento REAL DEFAULT 0,
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, CodigoPerCalculo, CodigoEvento, DataInicialFerias)
) WITHOUT ROWID;

-- Causes of termination.
CREATE TABLE CausaRescisao (
  CodigoCausa INTEGER NOT NULL,
  DescrCausa VARCHAR(60),
  -- what the law pays for it: 1 dismissal without just cause (also an indirect one), 2 resignation, 3 dismissal with
  -- just cause, 4 end of a fixed term, 5 early end of a fixed term by the employer (art. 479), 6 by the employee
  -- (art. 480), 7 agreement (art. 484-A)
  TipoCausa INTEGER,
  CodigoMotivoESocial VARCHAR(2),  -- its reason of dismissal on eSocial (MotivoDesligESocial)
  -- the code by which the employee draws the FGTS: 1 dismissal without just cause, 4 end of a fixed term, 7 agreement;
  -- 0 when the cause lets nothing be drawn
  CodigoSaque INTEGER DEFAULT 0,
  -- What the termination form prints of it besides: the leave code of the FGTS return and the HomologNet cause, code
  -- and text.
  CodigoAfastSEFIP VARCHAR(3),
  CodigoCausaHomolognet VARCHAR(10),
  DescrCausaHomolognet VARCHAR(80),
  PRIMARY KEY (CodigoCausa)
) WITHOUT ROWID;

-- The groups of a termination statement's lines (Evento.ClassifRescisao). Those of 13 to 16 show the base of their
-- lines, 15 holds the FGTS, and the events of 17 are neither listed nor added up.
CREATE TABLE ClassifRescisao (
  ClassifRescisao INTEGER NOT NULL,
  DescrClassifRescisao VARCHAR(60),
  PRIMARY KEY (ClassifRescisao)
) WITHOUT ROWID;

-- The fields of the termination form that events fill (Evento.CampoRescisao); the events of 1 are neither listed nor
-- added up.
CREATE TABLE CampoRescisao (
  CampoRescisao INTEGER NOT NULL,
  DescrCampoRescisao VARCHAR(60),
  PRIMARY KEY (CampoRescisao)
) WITHOUT ROWID;

-- The codes of the HomologNet termination form (Evento.CodigoEventoHomolognet). From 30050 to 30099 its earnings and
-- from 30100 to 30150 its deductions, whose number on the form is the code less 30000.
CREATE TABLE EventoHomolognet (
  CodigoEventoHomolognet INTEGER NOT NULL,
  DescrEventoHomolognet VARCHAR(80),
  PRIMARY KEY (CodigoEventoHomolognet)
) WITHOUT ROWID;

-- The reasons of dismissal of eSocial (its table 19), and the days on which each may be used: a reason may come into
-- force late or be withdrawn.
CREATE TABLE MotivoDesligESocial (
  CodigoMotivoESocial VARCHAR(2) NOT NULL,
  DescrMotivoESocial VARCHAR(200),
  InicioVigencia DATE,  -- null: always
  FimVigencia DATE,  -- null: still in force
  PRIMARY KEY (CodigoMotivoESocial)
) WITHOUT ROWID;

-- A termination.
CREATE TABLE Rescisao (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  Complementar INTEGER NOT NULL DEFAULT 1,  -- 1 the termination itself, above 1 its supplements
  DataResc DATE,
  DataPgtoResc DATE,
  CodigoCausa INTEGER,
  TipoRescisao INTEGER DEFAULT 1,
  AvisoPrevio INTEGER DEFAULT 0,  -- notice: 0 none, 1 worked, 2 paid in lieu, 3 waived, 4 partly worked
  DataAvPrevio DATE,
  DiasAvInden INTEGER DEFAULT 0,
  DiasAvisoTrab INTEGER DEFAULT 0,
  DiasAvReavido INTEGER DEFAULT 0,  -- days of notice that the employee did not work and pays for
  InicioContagem INTEGER DEFAULT 0,  -- 1: the notice's days count from the day it is given, 0: from the next
  DiasSaldoSalario REAL DEFAULT 0,
  SaldoFGTS REAL DEFAULT 0,
  CodigoPerCalculo INTEGER,  -- the monthly period that carries its events
  CodigoSindDissidioEmp INTEGER,
  -- The salary that the supplement of an agreement was worked on: the one in force on the day of termination, raised
  -- by the agreement, in the unit of its salary type (as FuncSalario.ValorSal). The calculation stores it; null for
  -- any other termination, which is worked on the salary in force on that day.
  ValorSalResc REAL,
  CumpriuJornadaIntegralSemAfast VARCHAR(1),  -- 'S' the employee worked the whole schedule, without leave
  JornadaTrabSabCompenSemAfast VARCHAR(1),  -- 'S' the Saturday's hours were made up during the week
  -- Its FGTS collection guide (GRFC): the deposits of the month before the termination, when not yet collected, of
  -- its month and of the notice paid in lieu, the fine, and the JAM that each adds when collected after the day
  -- DataCalcAtrasoGRFC, up to which the guide is worked out
  ValorMesAnt REAL DEFAULT 0,
  ValorMes REAL DEFAULT 0,
  ValorInden REAL DEFAULT 0,
  ValorMulta REAL DEFAULT 0,
  JAMMesAnt REAL DEFAULT 0,
  JAMMes REAL DEFAULT 0,
  JAMInden REAL DEFAULT 0,
  JAMMulta REAL DEFAULT 0,
  DataCalcAtrasoGRFC DATE,
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, Complementar)
) WITHOUT ROWID;

-- The events of a termination.
CREATE TABLE RescisaoEvento (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  Complementar INTEGER NOT NULL DEFAULT 1,
  CodigoEvento INTEGER NOT NULL,
  ValorEvento REAL DEFAULT 0,
  ReferEvento REAL DEFAULT 0,
  BaseEvento REAL DEFAULT 0,
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, Complementar, CodigoEvento)
) WITHOUT ROWID;

-- A simulated termination, which the simulation process keeps apart from the real ones, with its events. An event row
-- repeats the termination's dates and says where its value came from: 1 calculated, 2 typed.
CREATE TABLE RescisaoSimul (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  Complementar INTEGER NOT NULL DEFAULT 1,
  DataResc DATE,
  DataPgtoResc DATE,
  CodigoCausa INTEGER,
  TipoRescisao INTEGER DEFAULT 1,
  AvisoPrevio INTEGER DEFAULT 0,
  DataAvPrevio DATE,
  DiasAvInden INTEGER DEFAULT 0,
  DiasAvisoTrab INTEGER DEFAULT 0,
  DiasAvReavido INTEGER DEFAULT 0,
  InicioContagem INTEGER DEFAULT 0,
  DiasSaldoSalario REAL DEFAULT 0,
  SaldoFGTS REAL DEFAULT 0,
  CodigoPerCalculo INTEGER,
  CodigoSindDissidioEmp INTEGER,
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, Complementar)
) WITHOUT ROWID;

CREATE TABLE RescisaoEventoSimul (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  Complementar INTEGER NOT NULL DEFAULT 1,
  CodigoEvento INTEGER NOT NULL,
  DataResc DATE,
  DataPgtoResc DATE,
  ValorEvento REAL DEFAULT 0,
  ReferEvento REAL DEFAULT 0,
  BaseEvento REAL DEFAULT 0,
  OrigemDado INTEGER DEFAULT 1,
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, Complementar, CodigoEvento)
) WITHOUT ROWID;

-- A termination undone by a reinstatement, as it was calculated before, with its events.
CREATE TABLE RescisaoReint (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  Complementar INTEGER NOT NULL DEFAULT 1,
  DataResc DATE,
  DataPgtoResc DATE,
  CodigoCausa INTEGER,
  TipoRescisao INTEGER DEFAULT 1,
  AvisoPrevio INTEGER DEFAULT 0,
  DataAvPrevio DATE,
  DiasAvInden INTEGER DEFAULT 0,
  DiasAvisoTrab INTEGER DEFAULT 0,
  DiasAvReavido INTEGER DEFAULT 0,
  InicioContagem INTEGER DEFAULT 0,
  DiasSaldoSalario REAL DEFAULT 0,
  SaldoFGTS REAL DEFAULT 0,
  CodigoPerCalculo INTEGER,
  CodigoSindDissidioEmp INTEGER,
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, Complementar)
) WITHOUT ROWID;

CREATE TABLE RescisaoEventoReint (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  Complementar INTEGER NOT NULL DEFAULT 1,
  CodigoEvento INTEGER NOT NULL,
  ValorEvento REAL DEFAULT 0,
  ReferEvento REAL DEFAULT 0,
  BaseEvento REAL DEFAULT 0,
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, Complementar, CodigoEvento)
) WITHOUT ROWID;

-- The event lines typed into a termination, which its calculation takes in: a reference or a value for an event.
CREATE TABLE RescisaoMovim (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  Complementar INTEGER NOT NULL DEFAULT 1,
  CodigoEvento INTEGER NOT NULL,
  ReferEvento REAL,
  ValorEvento REAL,
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, Complementar, CodigoEvento)
) WITHOUT ROWID;

-- A contract dissolved by the parties (resilição), with its events and the lines typed into it. A contract may have
-- several, numbered by Seq.
CREATE TABLE Resilicao (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  Seq INTEGER NOT NULL DEFAULT 1,
  DataResilicao DATE,
  DataPgto DATE,
  CodigoCausa INTEGER,
  TipoRescisao INTEGER DEFAULT 1,
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, Seq)
) WITHOUT ROWID;

CREATE TABLE ResilicaoEvento (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  Seq INTEGER NOT NULL DEFAULT 1,
  CodigoEvento INTEGER NOT NULL,
  ValorEvento REAL DEFAULT 0,
  ReferEvento REAL DEFAULT 0,
  BaseEvento REAL DEFAULT 0,
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, Seq, CodigoEvento)
) WITHOUT ROWID;

CREATE TABLE ResilicaoMovim (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  Seq INTEGER NOT NULL DEFAULT 1,
  CodigoEvento INTEGER NOT NULL,
  ReferEvento REAL,
  ValorEvento REAL,
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, Seq, CodigoEvento)
) WITHOUT ROWID;
