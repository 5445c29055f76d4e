-- Tax tables and the taxes of each calculation. A table's rows of one DataInicial hold until the next.

-- INSS tables; a contract type names the one that it uses.
CREATE TABLE TabelaINSS (
  CodigoTabINSS INTEGER NOT NULL,
  DescrTabINSS VARCHAR(50),
  PRIMARY KEY (CodigoTabINSS)
) WITHOUT ROWID;

-- The minimum wage from DataInicial on, by INSS table.
CREATE TABLE TabelaINSSPer (
  CodigoTabINSS INTEGER NOT NULL,
  DataInicial DATE NOT NULL,
  SalarioMinimo REAL DEFAULT 0,
  PRIMARY KEY (CodigoTabINSS, DataInicial)
) WITHOUT ROWID;

-- INSS brackets: the contribution is base x Aliquota / 100 - Deduzir, on a base held to the last LimiteAte.
CREATE TABLE FaixaINSS (
  CodigoTabINSS INTEGER NOT NULL DEFAULT 1,
  DataInicial DATE NOT NULL,
  LimiteDe REAL NOT NULL,
  LimiteAte REAL DEFAULT 0,
  Aliquota REAL DEFAULT 0,
  Deduzir REAL DEFAULT 0,
  PRIMARY KEY (CodigoTabINSS, DataInicial, LimiteDe)
) WITHOUT ROWID;

-- The family allowance per child, by pay.
CREATE TABLE FaixaSalFam (
  CodigoTabINSS INTEGER NOT NULL DEFAULT 1,
  DataInicial DATE NOT NULL,
  LimiteDe REAL NOT NULL,
  LimiteAte REAL DEFAULT 0,
  ValorSalFam REAL DEFAULT 0,
  PRIMARY KEY (CodigoTabINSS, DataInicial, LimiteDe)
) WITHOUT ROWID;

-- The income-tax deduction per dependant.
CREATE TABLE TabelaIRRF (
  DataInicial DATE NOT NULL,
  DeducaoDependente REAL DEFAULT 0,
  PRIMARY KEY (DataInicial)
) WITHOUT ROWID;

-- Income-tax brackets: the tax is base x Aliquota / 100 - Deduzir.
CREATE TABLE FaixaIRRF (
  DataInicial DATE NOT NULL,
  TipoAliquota INTEGER NOT NULL DEFAULT 1,  -- 1 pay, 2 profit sharing
  LimiteDe REAL NOT NULL,
  LimiteAte REAL DEFAULT 0,
  Aliquota REAL DEFAULT 0,
  Deduzir REAL DEFAULT 0,
  PRIMARY KEY (DataInicial, TipoAliquota, LimiteDe)
) WITHOUT ROWID;

-- History of a company's social-security rates, in per cent.
CREATE TABLE GPS (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoTabGPS INTEGER NOT NULL DEFAULT 1,
  DataInicial DATE NOT NULL,
  CodigoFPAS INTEGER,
  PercParteEmp REAL DEFAULT 0,  -- employer
  PercParteSAT REAL DEFAULT 0,  -- work accidents (RAT)
  PercAcrescFAP REAL DEFAULT 1,  -- the factor that multiplies RAT
  PercParteTerc REAL DEFAULT 0,  -- other entities
  PercDirAuton REAL DEFAULT 0,  -- on directors and the self-employed
  PercEntFinanc REAL DEFAULT 0,  -- surcharge on financial institutions
  PercIsencaoFilant REAL DEFAULT 0,
  PercRATComProc REAL DEFAULT 0,
  PercFAPComProc REAL DEFAULT 0,
  PercTerComProc REAL DEFAULT 0,
  -- The code of the other entities that PercParteTerc goes to, as the GPS and the SEFIP declare it (such as 0079);
  -- '0000' for none. Null for a company in the simplified regime, which declares none.
  CodigoTerceiros VARCHAR(4),
  PRIMARY KEY (CodigoEmpresa, CodigoTabGPS, DataInicial)
) WITHOUT ROWID;

-- The taxes of a calculated contract: one row, or one per allocation key (service taker and cost centre) when its
-- pay is allocated.
CREATE TABLE ImpostoCalculo (
  CodigoEmpresa INTEGER,
  CodigoPerCalculo INTEGER,
  CodigoFuncContr INTEGER,
  CodigoOutEmp INTEGER,  -- null when not allocated
  ComProcesso INTEGER DEFAULT 1,  -- 1 the figures that are due; other rows leave court rulings out
  CodigoEstab INTEGER DEFAULT 1,
  ClassifOrgan VARCHAR(25),
  CodigoCentroCusto INTEGER,
  BaseINSSFunc REAL DEFAULT 0,  -- the employee's base, held to the ceiling
  BaseINSS13Func REAL DEFAULT 0,
  BaseINSSEmp REAL DEFAULT 0,  -- the employer's base, without ceiling
  BaseINSS13Emp REAL DEFAULT 0,
  BaseINSSCVA REAL DEFAULT 0,  -- pay of a green-and-yellow contract above the ceiling of its exemption
  ValorINSS REAL DEFAULT 0,
  ValorINSS13 REAL DEFAULT 0,
  BaseFGTSNorm REAL DEFAULT 0,
  BaseFGTS13 REAL DEFAULT 0,
  ValorFGTSNorm REAL DEFAULT 0,
  ValorFGTS13 REAL DEFAULT 0,
  BasePIS REAL DEFAULT 0,
  ValorPIS REAL DEFAULT 0,
  INSSParteEmp REAL DEFAULT 0,
  INSSEntFinanc REAL DEFAULT 0,
  INSSParteSAT REAL DEFAULT 0,  -- RAT before the FAP factor
  AcresFAP REAL DEFAULT 0,  -- what the FAP factor adds to it
  AcresSAT REAL DEFAULT 0,  -- surcharge for early retirement
  INSSDirAuton REAL DEFAULT 0,
  INSSParteTerc REAL DEFAULT 0,
  SalFamilia REAL DEFAULT 0,
  Deducao REAL DEFAULT 0,  -- maternity pay, which the employer recovers
  IsencaoFilantropica REAL DEFAULT 0,
  ValorRetSest REAL DEFAULT 0,  -- what a haulier's pay withholds for SEST and SENAT
  ValorRetSenat REAL DEFAULT 0,
  IsencaoConvenios REAL DEFAULT 0,  -- what the entities of an agreement forgo
  -- The share of each other entity, where the company pays some of them under an agreement.
  INSSSalEducacao REAL DEFAULT 0,
  INSSIncra REAL DEFAULT 0,
  INSSSenai REAL DEFAULT 0,
  INSSSesi REAL DEFAULT 0,
  INSSSenac REAL DEFAULT 0,
  INSSSest REAL DEFAULT 0,
  INSSSenat REAL DEFAULT 0,
  INSSSesc REAL DEFAULT 0,
  INSSSebrae REAL DEFAULT 0,
  INSSDpc REAL DEFAULT 0,
  INSSFaer REAL DEFAULT 0,
  INSSSenar REAL DEFAULT 0,
  INSSSescoop REAL DEFAULT 0,
  -- The employee's INSS base by the kind of pay: fixed salary, additional pay, overtime, commissions, the vacation's
  -- third; the row's share of every event of its payroll that enters the base, the vacation taken in the month among
  -- them.
  SalINSSFixo REAL DEFAULT 0,
  SalINSSAdic REAL DEFAULT 0,
  SalINSSHoraExtra REAL DEFAULT 0,
  SalINSSComis REAL DEFAULT 0,
  SalINSS1TercFerias REAL DEFAULT 0,
  PRIMARY KEY (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoOutEmp, CodigoCentroCusto, ComProcesso)
);
CREATE INDEX ImpostoCalculoPorPeriodo ON ImpostoCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr);

-- What is owed in one social-security guide.
CREATE TABLE DebitoGPS (
  ChaveDebitoGPS INTEGER PRIMARY KEY,
  CodigoEmpresa INTEGER,
  CodigoEstab INTEGER DEFAULT 1,
  CodigoOutEmp INTEGER,  -- the service taker, when it has a guide of its own
  ClassifOrgan VARCHAR(25),  -- the unit, when guides are issued per unit
  -- 1 monthly payroll, 2 13th salary, 3 payments to companies, 4 receipts, 6 a domestic worker's 13th salary, 9 and 10
  -- complementary payrolls, 11 what was withheld from a supplier
  TipoGPS INTEGER DEFAULT 1,
  FormaDebito INTEGER DEFAULT 0,  -- 0 ordinary, 1 carried into a later guide, 2 a guide that gathers those
  DataLctoCtr DATE,  -- the competence: first day of the month
  DataFinal DATE,
  DataVencimento DATE,
  CodigoImposto INTEGER DEFAULT 2100,
  VariacaoImposto INTEGER DEFAULT 1,
  ValorSegurado REAL DEFAULT 0,  -- withheld from the insured
  ValorEmpresa REAL DEFAULT 0,  -- the employer's part, RAT included
  ValorTerceiro REAL DEFAULT 0,  -- other entities
  ValorDeducao REAL DEFAULT 0,  -- family allowance and maternity pay
  ValorCompensacao REAL DEFAULT 0,
  ValorCompensacaoMObra REAL DEFAULT 0,
  ValorINSSConvenio REAL DEFAULT 0,  -- paid straight to other entities, under an agreement with them
  IsencaoFilantropica REAL DEFAULT 0,
  ValorDebito REAL DEFAULT 0,
  ValorSalContribFunc REAL DEFAULT 0,
  ValorSalContribDir REAL DEFAULT 0,
  ValorSalContribTerc REAL DEFAULT 0,
  Terceiros REAL DEFAULT 0,  -- the rate of other entities
  ChaveAcum INTEGER,  -- the guide that gathers this one (FormaDebito 1)
  CodigoFuncContr INTEGER,  -- the domestic worker whose guide it is; null for a company's guide
  CodigoTerc INTEGER,  -- the self-employed worker whose guide it is
  ObservDebito VARCHAR(100)
);
CREATE INDEX DebitoGPSPorCompet ON DebitoGPS (CodigoEmpresa, DataLctoCtr);

-- A company's revenue of each month, for the employer's INSS of a company that pays it on revenue (size classes 10 and
-- 11) or in the simplified regime with activities of its Annex IV (8).
CREATE TABLE ReceitaEmpresa (
  CodigoEmpresa INTEGER NOT NULL,
  Compet DATE NOT NULL,  -- first day of the month
  ReceitaBase REAL DEFAULT 0,  -- the revenue on which it pays instead of the payroll
  ReceitaTotal REAL DEFAULT 0,  -- all its revenue
  ReceitaAnexoIV REAL DEFAULT 0,  -- that of activities of Annex IV of the simplified regime
  PRIMARY KEY (CodigoEmpresa, Compet)
) WITHOUT ROWID;

-- A credit of INSS that the company may compensate in its guides: an amount paid unduly or in excess.
CREATE TABLE INSSComp (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoINSSComp INTEGER NOT NULL,
  CodigoEstab INTEGER NOT NULL DEFAULT 1,
  DescrINSSComp VARCHAR(60),
  DataOrigem DATE,  -- when it was paid
  ValorOrig REAL DEFAULT 0,
  -- Whether it has been compensated: 0 not yet, 1 wholly, 2 in the SEFIP, 3 in the SEFIP up to its limit, 4 by a
  -- rural producer company
  CompensRealiz INTEGER DEFAULT 0,
  PRIMARY KEY (CodigoEmpresa, CodigoINSSComp)
) WITHOUT ROWID;

-- A use of a credit in a guide of a month and type, with the credit's balance corrected to that month and the part of
-- it that the use compensated, corrected alike.
CREATE TABLE INSSCompDet (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoINSSComp INTEGER NOT NULL,
  CodigoEstab INTEGER NOT NULL DEFAULT 1,
  CompetComp DATE NOT NULL,
  TipoGPS INTEGER NOT NULL DEFAULT 1,
  ValorComp REAL DEFAULT 0,
  SaldoCorrig REAL DEFAULT 0,
  SaldoCompCorrig REAL DEFAULT 0,
  PRIMARY KEY (CodigoEmpresa, CodigoINSSComp, CodigoEstab, CompetComp, TipoGPS)
) WITHOUT ROWID;
