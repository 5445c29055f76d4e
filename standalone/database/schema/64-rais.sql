-- The yearly RAIS return, as prepared for filing: one row per establishment and one per employment link of a base
-- year. The demo prepares them from its stored year of payroll (demo/98-rais.sql); a database of your own fills them
-- the same way, or from its own preparation. A registration is kept as its digits without leading zeros, a prefix as
-- text ('00' when the registration has no other establishment), amounts in reais and hours in minutes.

CREATE TABLE RaisReg1 (
  AnoBase INTEGER NOT NULL,
  CodigoEmpresa INTEGER NOT NULL,
  InscrEstab VARCHAR(14) NOT NULL,
  PrefixoEstab VARCHAR(2) NOT NULL,
  CodigoEstab INTEGER,
  NomeEstab VARCHAR(50),
  EnderEstab VARCHAR(50),
  NumeroEnder VARCHAR(10),
  ComplEnder VARCHAR(30),
  Bairro VARCHAR(30),
  Cep VARCHAR(9),
  CodigoMunicRais INTEGER,  -- the municipality's code of seven digits
  NomeMunic VARCHAR(50),
  SiglaEstado VARCHAR(2),
  DDDFone VARCHAR(4),
  NumeroFone INTEGER,
  EMail VARCHAR(60),
  AtivFederal INTEGER,  -- the economic activity (CNAE) of seven digits
  NaturJuridica INTEGER,  -- the legal nature of four digits
  Propriet VARCHAR(2),  -- owners of the establishment
  MesDataBase VARCHAR(2),  -- month of the yearly agreement of its main union
  TipoInscr INTEGER,  -- 1 CNPJ, 3 CEI
  CEIVincCNPJ VARCHAR(14),  -- the CEI of a work site bound to the CNPJ; 0 none
  PorteEmp INTEGER,  -- 1 micro, 2 small, 3 other
  OptanteSimples INTEGER,  -- 1 yes, 2 no
  ParticPAT INTEGER,  -- takes part in the workers' meal programme: 1 yes
  PorcServProp REAL DEFAULT 0,  -- the programme's shares, per cent: own service, kitchen, meal and food vouchers
  PorcAdmCozinha REAL DEFAULT 0,
  PorcRefConv REAL DEFAULT 0,
  PorcRefTransp REAL DEFAULT 0,
  PorcCestaAlim REAL DEFAULT 0,
  PorcAlimConv REAL DEFAULT 0,
  EncerAtiv INTEGER DEFAULT 0,  -- 1: closed in the base year, on DataEncer
  DataEncer DATE,
  InscrFedMensSind VARCHAR(14),  -- the employer's own union payments: the union's CNPJ and the amount
  ValorMensSind REAL DEFAULT 0,
  InscrFedContrSind VARCHAR(14),
  ValorContrSind REAL DEFAULT 0,
  InscrFedTaxaAssist VARCHAR(14),
  ValorTaxaAssist REAL DEFAULT 0,
  InscrFedCustConfed VARCHAR(14),
  ValorCustConfed REAL DEFAULT 0,
  InscrFedCentralRecolhSind VARCHAR(14),  -- the establishment that pays the union contributions for all; 0 none
  Sindicalizada INTEGER DEFAULT 0,  -- 1: the employer is a union member
  PRIMARY KEY (AnoBase, CodigoEmpresa, InscrEstab, PrefixoEstab)
) WITHOUT ROWID;

-- A contract that worked in the base year, under the establishment where it ended the year.
CREATE TABLE RaisReg2 (
  AnoBase INTEGER NOT NULL,
  CodigoEmpresa INTEGER NOT NULL,
  InscrEstab VARCHAR(14) NOT NULL,
  PrefixoEstab VARCHAR(2) NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  PisPasep INTEGER,
  NomeEmpreg VARCHAR(50),
  DataNasc DATE,
  Nacionalidade INTEGER,
  AnoChegada INTEGER,
  GrauInstr INTEGER,
  CPFEmpreg VARCHAR(11),
  CTPSNumeroSerie VARCHAR(13),  -- the booklet's number of eight digits, then its series of five
  DataAdmTransf DATE,
  TipoAdmRais VARCHAR(2),  -- 1 first job, 2 re-employment, 3 transfer with costs, 4 without, 6 reinstatement ...
  SalarioContr REAL DEFAULT 0,
  HorasSem INTEGER,  -- weekly hours
  CBO VARCHAR(6),
  CodigoDeslig VARCHAR(2),  -- cause of dismissal; null while the contract runs
  DataDeslig DATE,
  RemunJan REAL DEFAULT 0,  -- what each month's payroll paid
  RemunFev REAL DEFAULT 0,
  RemunMar REAL DEFAULT 0,
  RemunAbr REAL DEFAULT 0,
  RemunMai REAL DEFAULT 0,
  RemunJun REAL DEFAULT 0,
  RemunJul REAL DEFAULT 0,
  RemunAgo REAL DEFAULT 0,
  RemunSet REAL DEFAULT 0,
  RemunOut REAL DEFAULT 0,
  RemunNov REAL DEFAULT 0,
  RemunDez REAL DEFAULT 0,
  Adto13 REAL DEFAULT 0,  -- the 13th salary's advance and its month
  MesAdto13 VARCHAR(2),
  ParcFinal13 REAL DEFAULT 0,  -- the 13th salary's final instalment and its month
  MesParcelaFinal13 VARCHAR(2),
  RacaCor INTEGER,
  DeficFisico INTEGER,  -- 0 none, 1 physical, 2 hearing, 3 visual, 4 mental, 5 several, 6 rehabilitated
  Alvara INTEGER DEFAULT 0,  -- 1: a minor working under a court's permit
  AvisoInden REAL DEFAULT 0,
  Sexo INTEGER,  -- 1 male, 2 female
  PrimAfast VARCHAR(2),  -- up to three leaves of the year: the reason, first and last day
  InicPrimAfast DATE,
  FimPrimAfast DATE,
  SegAfast VARCHAR(2),
  InicSegAfast DATE,
  FimSegAfast DATE,
  TercAfast VARCHAR(2),
  InicTercAfast DATE,
  FimTercAfast DATE,
  DiasAfast INTEGER,  -- days away in the year
  TipoSalarioContr INTEGER,  -- 1 monthly, 2 commission, 3 per lesson, 4 daily, 5 hourly, 6 per task
  TipoVinculo VARCHAR(2),  -- 10 employee of indefinite term, 55 apprentice, 60 fixed term ...
  SalarioMinimo REAL DEFAULT 0,  -- the minimum wage at the end of the year
  FeriasInden REAL DEFAULT 0,  -- indemnified vacations of a dismissal
  ValorHoraExtInden REAL DEFAULT 0,
  MesesHoraExtInden VARCHAR(2),
  ValorAcresDataBase REAL DEFAULT 0,
  MesesAcresDataBase VARCHAR(2),
  ValorOutroAcres REAL DEFAULT 0,
  MesesOutroAcres VARCHAR(2),
  ValorMultaFGTS REAL DEFAULT 0,
  InscrFedMensSind1 VARCHAR(14),  -- the worker's union payments: the union's CNPJ and the year's amount
  ValorMensSind1 REAL DEFAULT 0,
  InscrFedMensSind2 VARCHAR(14),
  ValorMensSind2 REAL DEFAULT 0,
  InscrFedContrSind VARCHAR(14),
  ValorContrSind REAL DEFAULT 0,
  InscrFedTaxaAssist VARCHAR(14),
  ValorTaxaAssist REAL DEFAULT 0,
  InscrFedCustConfed VARCHAR(14),
  ValorCustConfed REAL DEFAULT 0,
  CodigoMunicTrab VARCHAR(7),
  HorasTrabJan INTEGER DEFAULT 0,  -- minutes worked in each month
  HorasTrabFev INTEGER DEFAULT 0,
  HorasTrabMar INTEGER DEFAULT 0,
  HorasTrabAbr INTEGER DEFAULT 0,
  HorasTrabMai INTEGER DEFAULT 0,
  HorasTrabJun INTEGER DEFAULT 0,
  HorasTrabJul INTEGER DEFAULT 0,
  HorasTrabAgo INTEGER DEFAULT 0,
  HorasTrabSet INTEGER DEFAULT 0,
  HorasTrabOut INTEGER DEFAULT 0,
  HorasTrabNov INTEGER DEFAULT 0,
  HorasTrabDez INTEGER DEFAULT 0,
  Sindicalizado INTEGER DEFAULT 0,  -- 1: a paying union member
  CategESocial INTEGER,
  MatriculaESocial VARCHAR(30),
  PRIMARY KEY (AnoBase, CodigoEmpresa, InscrEstab, PrefixoEstab, CodigoFuncContr)
) WITHOUT ROWID;
