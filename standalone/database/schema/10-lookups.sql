-- Lists that every company shares. In the whole schema dates are ISO text, hours and times of day are minutes, and a
-- yes/no column holds 1 or 0.

-- Towns, numbered within their state.
CREATE TABLE Municipio (
  SiglaEstado VARCHAR(2) NOT NULL,
  CodigoMunic INTEGER NOT NULL,
  NomeMunic VARCHAR(50),
  CepMunic VARCHAR(9),
  PRIMARY KEY (SiglaEstado, CodigoMunic)
) WITHOUT ROWID;

-- Street types: Rua, Avenida...
CREATE TABLE TipoLogradouro (
  CodigoTipoLograd INTEGER NOT NULL,
  DescrTipoLograd VARCHAR(20),
  PRIMARY KEY (CodigoTipoLograd)
) WITHOUT ROWID;

-- Banks.
CREATE TABLE Banco (
  CodigoBanco INTEGER NOT NULL,
  NomeBanco VARCHAR(50),
  PRIMARY KEY (CodigoBanco)
) WITHOUT ROWID;

-- Bank branches.
CREATE TABLE Agencia (
  CodigoBanco INTEGER NOT NULL,
  NumeroAgencia INTEGER NOT NULL,
  DigitoAgencia VARCHAR(2),
  NomeAgencia VARCHAR(50),
  PRIMARY KEY (CodigoBanco, NumeroAgencia)
) WITHOUT ROWID;

-- Economic activities (CNAE), with their work-accident rate.
CREATE TABLE AtivFederal (
  CodigoAtivFederal VARCHAR(10) NOT NULL,
  DescrAtivFederal VARCHAR(100),
  PercParteSAT REAL DEFAULT 0,
  PRIMARY KEY (CodigoAtivFederal)
) WITHOUT ROWID;

-- Reasons for a change of salary, job, workplace or lesson load.
CREATE TABLE Motivo (
  CodigoMotivo INTEGER NOT NULL,
  DescrMotivo VARCHAR(50),
  PRIMARY KEY (CodigoMotivo)
) WITHOUT ROWID;

-- Currencies in which a report can show its amounts.
CREATE TABLE Moeda (
  CodigoMoeda INTEGER NOT NULL,
  DescrMoeda VARCHAR(30),
  SimboloMoeda VARCHAR(5),
  PRIMARY KEY (CodigoMoeda)
) WITHOUT ROWID;

-- What one unit of a currency costs in reais on a date.
CREATE TABLE Cotacao (
  CodigoMoeda INTEGER NOT NULL,
  DataCotacao DATE NOT NULL,
  ValorCotacao REAL DEFAULT 0,
  PRIMARY KEY (CodigoMoeda, DataCotacao)
) WITHOUT ROWID;

-- Jobs.
CREATE TABLE Cargo (
  CodigoCargo INTEGER NOT NULL,
  DescrCargo VARCHAR(50),
  CBO VARCHAR(6),
  CBO94 VARCHAR(6),  -- the code of the 1994 classification, which the occupational profile gives up to 2002
  PRIMARY KEY (CodigoCargo)
) WITHOUT ROWID;

-- Functions that an employee may hold within a job.
CREATE TABLE Funcao (
  CodigoFuncao INTEGER NOT NULL,
  DescrFuncao VARCHAR(50),
  DescrFuncaoPPP VARCHAR(200),  -- what the occupational profile says of it
  PRIMARY KEY (CodigoFuncao)
) WITHOUT ROWID;

-- Unions.
CREATE TABLE Sindicato (
  CodigoSind INTEGER NOT NULL,
  NomeSind VARCHAR(60),
  InscrFederalSind VARCHAR(18),
  CodigoEntid VARCHAR(19),  -- the union's entity code, masked 999.999.999.99999-9; '   .   .     . ' none
  MesDataBase INTEGER,  -- month of the yearly agreement
  SiglaSind VARCHAR(20),
  CodigoTipoLograd INTEGER,
  EnderSind VARCHAR(50),  -- street and number
  ComplEnder VARCHAR(30),
  BairroSind VARCHAR(30),
  SiglaEstado VARCHAR(2),
  CodigoMunic INTEGER,
  CepSind VARCHAR(9),
  -- Of an employer union: the table of bands by capital stock of its yearly contribution (TabelaPatronal)
  CodigoTabelaPatronal INTEGER,
  PRIMARY KEY (CodigoSind)
) WITHOUT ROWID;

-- History of a union's agreement.
CREATE TABLE SindConvencao (
  CodigoSind INTEGER NOT NULL,
  DataInicial DATE NOT NULL,
  PisoSalarial REAL DEFAULT 0,
  Adto13Ferias INTEGER DEFAULT 0,
  ContrPerAquis INTEGER,
  DiasAvoFerias INTEGER DEFAULT 15,
  TipoQuebraCaixa INTEGER DEFAULT 0,  -- how the cash-handling allowance is paid; 0 none
  MesesHomologResc INTEGER DEFAULT 12,  -- months of service from which a termination is ratified by the union
  PRIMARY KEY (CodigoSind, DataInicial)
) WITHOUT ROWID;

-- Kinds of contract.
CREATE TABLE TipoContrato (
  CodigoTipoContr INTEGER NOT NULL,
  DescrTipoContr VARCHAR(50),
  -- 01 employee, 04 and 08 director, 05 intern, 07 apprentice, 09 intermittent, 11 self-employed
  TipoContr VARCHAR(2) DEFAULT '01',
  ConstaCaged INTEGER DEFAULT 1,  -- counts in the hire and leave statistics
  ConstaRais INTEGER DEFAULT 1,  -- declared in the RAIS
  ProporcCalculoFeriasDia INTEGER DEFAULT 0,
  CodigoTabINSS INTEGER DEFAULT 1,
  -- The kind of contract on the HomologNet termination form.
  CodigoTipoContrHomolognet INTEGER,
  DescrTipoContrHomolognet VARCHAR(80),
  PRIMARY KEY (CodigoTipoContr)
) WITHOUT ROWID;

-- What an employee may be doing on a day. The standard codes equal their TipoSit.
CREATE TABLE Situacao (
  CodigoSit INTEGER NOT NULL,
  DescrSit VARCHAR(50),
  -- 1 working, 2 vacation, 3 sick pay, 4 work accident, 5 military service, 6 maternity, 7 terminated, 8 unpaid leave,
  -- 9 paid leave, 10 medical leave, 11 union office, 13 moved to another company, 99 absence
  TipoSit INTEGER,
  PerdeFerias INTEGER DEFAULT 0,
  PagaAdtoSal INTEGER DEFAULT 0,
  AvoSup15Dias13 INTEGER DEFAULT 0,
  -- The movement codes of the FGTS and social-security return (SEFIP) for a leave of this situation and for the return
  -- from it: of a leave of more than 15 days, and of one of 15 days or fewer; null where the return declares none.
  CodigoAfastSEFIP VARCHAR(2),
  CodigoRetornoSEFIP VARCHAR(2),
  CodigoAfastCurtoSEFIP VARCHAR(2),
  CodigoRetornoCurtoSEFIP VARCHAR(2),
  PRIMARY KEY (CodigoSit)
) WITHOUT ROWID;
