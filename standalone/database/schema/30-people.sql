-- People, their contracts and the history of each contract. A history keeps one row per change: the row in force on a
-- date is the latest that starts on or before it.

-- A person, who may hold several contracts.
CREATE TABLE FuncPessoa (
  CodigoFuncPessoa INTEGER NOT NULL,
  NomeFunc VARCHAR(50),
  NomeSocial VARCHAR(50),
  -- the name on documents: the social name when it is not blank
  NomeImpresso VARCHAR(50) AS (coalesce(nullif(trim(NomeSocial), ''), NomeFunc)),
  Sexo INTEGER DEFAULT 1,  -- 1 male, 2 female
  DataNasc DATE,
  -- 1 single, 2 married, 3 divorced, 4 widowed, 5 cohabiting, 6 other, 7 to 9 married, by property regime
  EstadoCivil INTEGER DEFAULT 1,
  -- 1 illiterate ... 5 primary, 7 secondary, 9 degree, 10 specialist, 11 master, 12 doctor, 13 Ph.D.
  GrauInstr INTEGER DEFAULT 7,
  RacaCor INTEGER DEFAULT 9,  -- 1 indigenous, 2 white, 4 black, 6 Asian, 8 mixed, 9 not stated
  Nacionalidade INTEGER DEFAULT 10,  -- 10 Brazilian
  NomeMae VARCHAR(50),
  NomePai VARCHAR(50),
  CPFFunc VARCHAR(14),  -- eleven digits, no punctuation
  PISFunc VARCHAR(14),  -- eleven digits, no punctuation
  DataCadPIS DATE,  -- when the PIS number was registered
  DataAposent DATE,  -- retired by the INSS on that day
  NumeroRG VARCHAR(15),
  OrgaoEmissorRG VARCHAR(10),
  SiglaEstadoRG VARCHAR(2),
  DataEmissaoRG DATE,
  NumeroInscrINSS VARCHAR(14),
  TitEleit VARCHAR(12),  -- the electoral title's twelve digits, no punctuation
  CodigoTipoLograd INTEGER,
  EnderFunc VARCHAR(50),
  NumEnderFunc VARCHAR(10),
  ComplEnderFunc VARCHAR(30),
  BairroFunc VARCHAR(30),
  CepFunc VARCHAR(9),
  SiglaEstado VARCHAR(2),
  CodigoMunic INTEGER,
  DDDFone INTEGER,
  NumeroFone INTEGER,
  EmailFunc VARCHAR(60),
  DefFisica INTEGER DEFAULT 0,
  DefVisual INTEGER DEFAULT 0,
  DefAuditiva INTEGER DEFAULT 0,
  DefIntelectual INTEGER DEFAULT 0,
  DefMental INTEGER DEFAULT 0,
  DefReabilitado INTEGER DEFAULT 0,
  PRIMARY KEY (CodigoFuncPessoa)
) WITHOUT ROWID;

-- A contract of work. Its code is unique only within the company.
CREATE TABLE FuncContrato (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  CodigoFuncPessoa INTEGER,
  CodigoTipoContr INTEGER DEFAULT 1,
  -- 101 employee, 103 apprentice, 107 green-and-yellow, 111 intermittent, 722 director, 901 intern
  CategESocial INTEGER DEFAULT 101,
  FormaCalculo INTEGER DEFAULT 1,  -- 1 by salary, 2 by lesson (teacher), 3 both
  Chapeira INTEGER,  -- badge number
  DataAdm DATE,
  DataDem DATE,  -- last day of the contract; null while it runs
  DataTransfEmp DATE,  -- when it came from another company of the group
  DiaContrExp INTEGER DEFAULT 0,  -- days of probation, or of the first term of a green-and-yellow contract
  DiaProrrogContrExp INTEGER DEFAULT 0,  -- days by which probation is extended
  -- last day of probation; null without probation
  DataContrExp DATE AS (date(DataAdm, (nullif(DiaContrExp, 0) - 1) || ' days')),
  -- last day of the extension; null without one
  DataContProrrog DATE AS (date(DataContrExp, nullif(DiaProrrogContrExp, 0) || ' days')),
  DataFimContr DATE,  -- agreed end of a fixed-term contract
  AntecipDecimoTerceiroEFerias INTEGER DEFAULT 0,  -- green-and-yellow: the 13th and the vacation are paid monthly
  EmiteEnvel INTEGER DEFAULT 1,  -- gets a payslip
  ModoPgto INTEGER DEFAULT 1,  -- 1 cash, 2 cheque, 3 bank deposit
  CodigoBanco INTEGER,
  NumeroAgencia INTEGER,
  NumeroConta VARCHAR(15),
  DigitoConta VARCHAR(2),
  TipoConta INTEGER DEFAULT 1,  -- 1 current, 2 savings
  DataOpcaoFGTS DATE,  -- when the employee opted for the FGTS; null: from the hire, as for every hire since 05/10/1988
  -- the kind of link that the RAIS declares: 10 urban of indefinite term, 20 rural, 25 rural of a rural employer,
  -- 55 apprentice, 60 fixed term, 70 and 75 rural of fixed term ...
  TipoVinculo INTEGER DEFAULT 10,
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr)
) WITHOUT ROWID;
CREATE INDEX FuncContratoPorCodigo ON FuncContrato (CodigoFuncContr);
CREATE INDEX FuncContratoPorPessoa ON FuncContrato (CodigoFuncPessoa);

-- History of the workplace. The first row is dated on the hire.
CREATE TABLE FuncLocal (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  DataTransf DATE NOT NULL,
  CodigoEstab INTEGER DEFAULT 1,
  ClassifOrgan VARCHAR(25),
  TipoTransf INTEGER DEFAULT 1,  -- 1 hire or change of establishment, 2 change of unit only
  TipoAdmCaged INTEGER DEFAULT 20,  -- 10 first job, 20 re-employment, 25 fixed term, 35 reinstatement, 70 transfer
  CodigoMotivo INTEGER,
  CodigoCentroCusto INTEGER,
  CodigoLocalCtb INTEGER,
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, DataTransf)
) WITHOUT ROWID;
CREATE INDEX FuncLocalPorOrganograma ON FuncLocal (ClassifOrgan);

-- History of the job.
CREATE TABLE FuncCargo (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  DataInicial DATE NOT NULL,
  CodigoCargo INTEGER,
  CodigoFuncao INTEGER,
  CodigoMotivo INTEGER,
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, DataInicial)
) WITHOUT ROWID;

-- History of the salary. Of the rows of one date, the highest Seq holds.
CREATE TABLE FuncSalario (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  DataInicial DATE NOT NULL,
  Seq INTEGER NOT NULL DEFAULT 1,
  TipoSalario INTEGER DEFAULT 1,  -- 1 monthly, 2 commission, 3 per lesson, 4 daily, 5 hourly, 6 per task
  ValorSal REAL DEFAULT 0,
  ComplSal REAL DEFAULT 0,  -- complement
  AntecSal REAL DEFAULT 0,  -- advance on a coming raise
  DataEfeito DATE,
  CodigoMotivo INTEGER,
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, DataInicial, Seq)
) WITHOUT ROWID;

-- History of the schedule.
CREATE TABLE FuncEscala (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  DataInicial DATE NOT NULL,
  CodigoEscala INTEGER,
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, DataInicial)
) WITHOUT ROWID;

-- History of the union.
CREATE TABLE FuncSindicato (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  DataInicial DATE NOT NULL,
  CodigoSind INTEGER,
  Sindicalizado INTEGER DEFAULT 0,  -- is a paying member
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, DataInicial)
) WITHOUT ROWID;

-- History of the work booklet.
CREATE TABLE FuncCTPS (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  DataInicial DATE NOT NULL,
  NumeroCTPS VARCHAR(11),
  SerieCTPS VARCHAR(5),
  SiglaEstadoCTPS VARCHAR(2),
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, DataInicial)
) WITHOUT ROWID;

-- History of the allowances, in per cent.
CREATE TABLE FuncAdicional (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  DataInicial DATE NOT NULL,
  AgenteNocivo VARCHAR(2) DEFAULT '00',  -- years of exposure that give early retirement: 15, 20 or 25; 00 none
  JaExposto INTEGER DEFAULT 0,
  PercInsalub REAL DEFAULT 0,
  PercPericul REAL DEFAULT 0,
  PercInNatura REAL DEFAULT 0,
  PercTransf REAL DEFAULT 0,
  PercEspec REAL DEFAULT 0,
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, DataInicial)
) WITHOUT ROWID;

-- History of the employee's own economic activity.
CREATE TABLE FuncLegais (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  DataInicial DATE NOT NULL,
  CodigoAtivFederal VARCHAR(10),
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, DataInicial)
) WITHOUT ROWID;

-- Spans in which an employee works for a service taker.
CREATE TABLE FuncOutraEmp (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  CodigoOutEmp INTEGER NOT NULL,
  DataInicial DATE NOT NULL,
  DataFinal DATE,
  PercRateio REAL DEFAULT 100,  -- share of the pay
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, CodigoOutEmp, DataInicial)
) WITHOUT ROWID;

-- Spans in which a contract's pay is shared among cost centres, in place of its workplace's alone.
CREATE TABLE FuncCentroCusto (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  CodigoCentroCusto INTEGER NOT NULL,
  DataInicial DATE NOT NULL,
  DataFinal DATE,
  PercRateio REAL DEFAULT 100,  -- share of the pay
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, CodigoCentroCusto, DataInicial)
) WITHOUT ROWID;

-- Dependants and other relatives.
CREATE TABLE Dependente (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  CodigoDepend INTEGER NOT NULL,
  NomeDepend VARCHAR(50),
  DataNasc DATE,
  Sexo INTEGER DEFAULT 1,  -- 1 male, 2 female
  -- 01 child, 02 spouse, 03 parent, 11 stepchild, 13 adopted child, 14 other, 15 ward
  Parentesco VARCHAR(2) DEFAULT '01',
  CPFDepend VARCHAR(14),
  IdadeLimSalFam INTEGER DEFAULT 14,  -- age at which the family allowance ends
  IdadeLimIR INTEGER DEFAULT 21,  -- last age that counts for income tax
  FormaControleIR INTEGER DEFAULT 1,  -- that age is taken 1 on the day, 2 on 1 January
  DataVacin DATE,  -- when the vaccination record was last shown
  ControleVacin INTEGER DEFAULT 2,  -- that record holds 1 for good, 2 for twelve months, 3 for six
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, CodigoDepend)
) WITHOUT ROWID;

-- Spans in which a dependant counts for income tax.
CREATE TABLE DependPerIR (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  CodigoDepend INTEGER NOT NULL,
  DataInicial DATE NOT NULL,
  DataFinal DATE,
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, CodigoDepend, DataInicial)
) WITHOUT ROWID;

-- Leaves and absences.
CREATE TABLE Afastamento (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  DataAfast DATE NOT NULL,
  Seq INTEGER NOT NULL DEFAULT 1,
  DataTermino DATE,  -- last day away; null while it lasts
  CodigoSit INTEGER,
  DiasLicMedica INTEGER DEFAULT 0,  -- first days, which the employer pays
  QtdeHoraFalta INTEGER DEFAULT 0,
  HoraAfast INTEGER,
  HoraTermino INTEGER,
  PerdeDSR INTEGER DEFAULT 0,
  ExameRetorno INTEGER DEFAULT 0,
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, DataAfast, Seq)
) WITHOUT ROWID;

-- Kinds of note on the record of an employee or of a company.
CREATE TABLE Anotacao (
  CodigoAnot INTEGER NOT NULL,
  DescrAnot VARCHAR(50),
  TipoAnot INTEGER DEFAULT 1,  -- 1 ordinary, 2 warning, 3 suspension
  ConstaPPP INTEGER DEFAULT 0,  -- 1 the occupational profile lists notes of this kind
  PRIMARY KEY (CodigoAnot)
) WITHOUT ROWID;

-- Notes on an employee's record, warnings and suspensions among them.
CREATE TABLE FuncAnotacao (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  DataAnot DATE NOT NULL,
  Seq INTEGER NOT NULL DEFAULT 1,
  CodigoAnot INTEGER,
  Observ VARCHAR(2000),
  DiasSuspensao INTEGER,  -- length of a suspension
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, DataAnot, Seq)
) WITHOUT ROWID;
