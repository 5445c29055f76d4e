-- Companies, their establishments and units, and their payroll settings.

-- Companies.
CREATE TABLE Empresa (
  CodigoEmpresa INTEGER NOT NULL,
  NomeEmpresa VARCHAR(50),
  LogotipoEmpresa BLOB,  -- a JPEG picture
  PRIMARY KEY (CodigoEmpresa)
) WITHOUT ROWID;

-- Establishments (filiais); number 1 is the head office.
CREATE TABLE Estab (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoEstab INTEGER NOT NULL,
  NomeEstab VARCHAR(50),
  ApelidoEstab VARCHAR(30),
  TipoInscr INTEGER DEFAULT 2,  -- 1 CPF, 2 CNPJ, 3 CEI
  InscrFederal VARCHAR(18),  -- stored with its punctuation
  -- The CEI, with its punctuation, of an employer registered by a CPF (a household): the SEFIP declares it under that.
  CEI VARCHAR(15),
  InscrEstadual VARCHAR(20),
  CodigoAtivFederal VARCHAR(10),
  CodigoTipoLograd INTEGER,
  EnderecoEstab VARCHAR(50),
  NumEnderEstab VARCHAR(10),
  ComplEnderEstab VARCHAR(30),
  BairroEnderEstab VARCHAR(30),
  CepEnderEstab VARCHAR(9),
  CaixaPostal VARCHAR(10),  -- the post-office box, when it has one
  CepCaixaPostal VARCHAR(9),
  SiglaEstado VARCHAR(2),
  CodigoMunic INTEGER,
  DDDFone INTEGER,
  NumeroFone INTEGER,
  CapitalSocial REAL DEFAULT 0,
  DataInicioAtiv DATE,
  DataEncerAtiv DATE,
  EMail VARCHAR(60),
  PRIMARY KEY (CodigoEmpresa, CodigoEstab)
) WITHOUT ROWID;

-- Organisational units of an establishment.
CREATE TABLE Organograma (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoEstab INTEGER NOT NULL,
  ClassifOrgan VARCHAR(25) NOT NULL,  -- dotted path: 1.02.01 lies in 1.02, which lies in 1
  DescrOrgan VARCHAR(50),
  -- 1 has its own GPS, 2 is paid in the GPS of ClassifOrganCentr, 3 carries the GPS of other units
  Central INTEGER DEFAULT 1,
  ClassifOrganCentr VARCHAR(25),
  CodigoTabGPS INTEGER,
  PRIMARY KEY (CodigoEmpresa, CodigoEstab, ClassifOrgan)
) WITHOUT ROWID;

-- Groups of companies that are processed together.
CREATE TABLE GrupoProcessam (
  CodigoGrupoProc INTEGER NOT NULL,
  DescrGrupoProc VARCHAR(50),
  PRIMARY KEY (CodigoGrupoProc)
) WITHOUT ROWID;

-- Members of a group. Queries join it to Empresa unqualified, so it must have no column CodigoEmpresa.
CREATE TABLE GrupoEmpresa (
  CodigoGrupoProc INTEGER NOT NULL,
  CodigoEmpresaProc INTEGER NOT NULL,
  PRIMARY KEY (CodigoGrupoProc, CodigoEmpresaProc)
) WITHOUT ROWID;

-- A company's payroll settings.
CREATE TABLE CfgEmpresaPyx (
  CodigoEmpresa INTEGER NOT NULL,
  HoraCent INTEGER DEFAULT 0,  -- hours are shown in hundredths
  ArrendCentHora INTEGER DEFAULT 0,  -- hundredths are rounded, not cut
  FolhaHoraDia INTEGER DEFAULT 2,  -- references of monthly pay are shown in 1 days, 2 hours
  UtilRateio INTEGER DEFAULT 0,  -- pay is allocated to service takers
  UtilFuncao INTEGER DEFAULT 0,  -- employees have functions besides jobs
  UtilCalcProf INTEGER DEFAULT 0,  -- teachers are paid by lesson type
  UtilPPP INTEGER DEFAULT 0,  -- keeps its employees' occupational-health profiles (PPP)
  DiversasAtivCNAE INTEGER DEFAULT 0,  -- each employee has an economic activity of their own (FuncLegais)
  EmailDPO VARCHAR(60),  -- the data protection officer
  PRIMARY KEY (CodigoEmpresa)
) WITHOUT ROWID;

-- History of a company's tax options.
CREATE TABLE CfgEmpresaPyxOpcao (
  CodigoEmpresa INTEGER NOT NULL,
  DataOpcao DATE NOT NULL,
  PorteEmp INTEGER DEFAULT 1,  -- 1 ordinary; 2, 3 and 6 pay no employer's contribution
  QuebraGPS INTEGER DEFAULT 2,  -- one GPS per 1 company, 2 establishment, 3 unit
  PRIMARY KEY (CodigoEmpresa, DataOpcao)
) WITHOUT ROWID;

-- An establishment's payroll settings.
CREATE TABLE CfgEstabPyx (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoEstab INTEGER NOT NULL,
  NomePreposto VARCHAR(50),  -- who signs for the employer
  CodigoTabGPS INTEGER DEFAULT 1,
  CentralFGTS INTEGER DEFAULT 1,  -- FGTS accounts: 1 kept by the establishment, 2 centralised in CodigoEstCentrFGTS
  CodigoEstCentrFGTS INTEGER,
  CodigoBancoFGTS INTEGER,  -- the bank and agency that keep the FGTS accounts
  NumeroAgenciaFGTS INTEGER,
  PRIMARY KEY (CodigoEmpresa, CodigoEstab)
) WITHOUT ROWID;

-- Cost centres.
CREATE TABLE CentroCusto (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoCentroCusto INTEGER NOT NULL,
  DescrCentroCusto VARCHAR(50),
  PRIMARY KEY (CodigoEmpresa, CodigoCentroCusto)
) WITHOUT ROWID;

-- Accounting places.
CREATE TABLE LocalContabil (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoLocalCtb INTEGER NOT NULL,
  DescrLocalCtb VARCHAR(50),
  CodigoTabCtb INTEGER,  -- the accounting table of its employees' postings (43-accounting); null for the company's
  PRIMARY KEY (CodigoEmpresa, CodigoLocalCtb)
) WITHOUT ROWID;

-- Outside companies: service takers, health-plan operators, clinics, suppliers.
CREATE TABLE OutraEmpresa (
  CodigoOutEmp INTEGER NOT NULL,
  NomeOutEmp VARCHAR(50),
  FantOutEmp VARCHAR(50),
  InscrFederal VARCHAR(18),
  CodigoTipoLograd INTEGER,
  EnderOutEmp VARCHAR(50),
  NumeroEnder INTEGER,
  BairroOutEmp VARCHAR(30),
  SiglaEstado VARCHAR(2),
  CodigoMunic INTEGER,
  PRIMARY KEY (CodigoOutEmp)
) WITHOUT ROWID;

-- What an outside company is to one of ours.
CREATE TABLE OutraEmpEmp (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoOutEmp INTEGER NOT NULL,
  TipoOutEmp INTEGER DEFAULT 1,  -- 1 service taker, 2 building site, 3 supplier, 4 health-plan operator, 5 clinic
  PossuiGPS INTEGER DEFAULT 0,  -- its allocated payroll, or what is withheld from it, has a GPS of its own
  CodigoTabGPS INTEGER,
  CodigoLocalCtb INTEGER,
  PRIMARY KEY (CodigoEmpresa, CodigoOutEmp)
) WITHOUT ROWID;
