-- Payments to self-employed workers and to other companies, and invoices issued.

-- Self-employed workers.
CREATE TABLE Terceiro (
  CodigoTerc INTEGER NOT NULL,
  NomeTerc VARCHAR(50),
  CodigoTipoContr INTEGER,
  CodigoCargo INTEGER,
  CPFTerc VARCHAR(14),
  PISTerc VARCHAR(14),
  NumeroInscrINSS VARCHAR(14),  -- the NIT
  NumeroRegist VARCHAR(20),  -- the registration in a professional council, such as a doctor's
  NumeroCTPS VARCHAR(11),
  SerieCTPS VARCHAR(5),
  SiglaEstadoCTPS VARCHAR(2),
  LogradTerc VARCHAR(20),
  EnderTerc VARCHAR(50),
  NumeroEnder VARCHAR(10),
  SiglaEstado VARCHAR(2),
  CodigoMunic INTEGER,
  DDDFone INTEGER,
  NumeroFone INTEGER,
  CodigoBanco INTEGER,  -- the account into which a payment is credited
  NumeroAgencia INTEGER,
  NumeroConta VARCHAR(15),
  DigitoConta VARCHAR(2),
  TipoConta INTEGER DEFAULT 1,  -- 1 current, 2 savings
  PRIMARY KEY (CodigoTerc)
) WITHOUT ROWID;

-- The lines that a payment to a self-employed worker can have.
CREATE TABLE ServicoTerc (
  CodigoServico INTEGER NOT NULL,
  DescrServico VARCHAR(50),
  TipoEvento INTEGER DEFAULT 1,  -- as Evento.TipoEvento
  PRIMARY KEY (CodigoServico)
) WITHOUT ROWID;

-- A payment to a self-employed worker.
CREATE TABLE TerceiroPgto (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoTerc INTEGER NOT NULL,
  Compet DATE NOT NULL,
  Seq INTEGER NOT NULL DEFAULT 1,
  CodigoEstab INTEGER DEFAULT 1,
  ClassifOrgan VARCHAR(25),
  CodigoOutEmp INTEGER,
  CodigoLocalCtb INTEGER,
  DataEmissao DATE,
  DataPgto DATE,
  GPSOrigem INTEGER DEFAULT 1,  -- 1 ordinary, 2 rural producer, 3 haulier, 4 rent, 5 MEI
  PercGPS REAL DEFAULT 0,
  AcresSAT REAL DEFAULT 0,
  CodigoImpostoGPS INTEGER,
  PRIMARY KEY (CodigoEmpresa, CodigoTerc, Compet, Seq)
) WITHOUT ROWID;

-- The lines of that payment.
CREATE TABLE TerceiroPgtoServico (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoTerc INTEGER NOT NULL,
  Compet DATE NOT NULL,
  Seq INTEGER NOT NULL DEFAULT 1,
  CodigoServico INTEGER NOT NULL,
  Valor REAL DEFAULT 0,
  ValorRetido REAL DEFAULT 0,
  PRIMARY KEY (CodigoEmpresa, CodigoTerc, Compet, Seq, CodigoServico)
) WITHOUT ROWID;

-- A payment to another company.
CREATE TABLE OutraEmpPgto (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoOutEmp INTEGER NOT NULL,
  Compet DATE NOT NULL,
  Seq INTEGER NOT NULL DEFAULT 1,
  CodigoEstab INTEGER DEFAULT 1,
  ClassifOrgan VARCHAR(25),
  CodigoOutEmpGPS INTEGER,  -- the service taker in whose guide it falls
  CodigoLocalCtb INTEGER,
  NumeroDcto VARCHAR(20),
  -- 1 none, 2 work cooperative, 3 service taker, 4 rural producer, 5 sports body, 6 casual labour
  GPSOrigem INTEGER DEFAULT 1,
  DataPgto DATE,
  CodigoImpostoIRRF INTEGER,  -- the code under which the income tax withheld from it is paid, with its variation
  VariacaoImpostoIRRF INTEGER,
  PRIMARY KEY (CodigoEmpresa, CodigoOutEmp, Compet, Seq)
) WITHOUT ROWID;

-- The social-security figures of that payment.
CREATE TABLE OutraEmpPgtoServico (
  CodigoEmpresa INTEGER,
  CodigoOutEmp INTEGER,
  Compet DATE,
  Seq INTEGER DEFAULT 1,
  ValorServico REAL,  -- the gross bill; null when it equals BaseGPS
  BaseGPS REAL DEFAULT 0,
  GPSValor REAL DEFAULT 0,
  BaseCP13 REAL DEFAULT 0,  -- casual labour engaged through the union: the 13th salary's and FGTS's bases, and
  BaseFGTS REAL DEFAULT 0,  -- what the workers' INSS took
  ValorCP REAL DEFAULT 0,
  BaseSAT15Anos REAL DEFAULT 0,
  ValorSAT15Anos REAL DEFAULT 0,
  BaseSAT20Anos REAL DEFAULT 0,
  ValorSAT20Anos REAL DEFAULT 0,
  BaseSAT25Anos REAL DEFAULT 0,
  ValorSAT25Anos REAL DEFAULT 0,
  BaseIRRF REAL DEFAULT 0,
  PercIRRF REAL DEFAULT 0,  -- the rate of income tax withheld on the kind of service
  IRRetido REAL DEFAULT 0,
  PRIMARY KEY (CodigoEmpresa, CodigoOutEmp, Compet, Seq)
);

-- An invoice issued to a service taker.
CREATE TABLE Recebimento (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoEstab INTEGER NOT NULL DEFAULT 1,
  Compet DATE NOT NULL,
  Seq INTEGER NOT NULL DEFAULT 1,
  ClassifOrgan VARCHAR(25),
  CodigoOutEmp INTEGER,
  DataRcto DATE,
  NotaFiscal VARCHAR(20),
  GPSOrigem INTEGER DEFAULT 1,
  CompensarGPS INTEGER DEFAULT 1,  -- what was withheld is offset in the guide of 1 the month, 2 the 13th salary
  PRIMARY KEY (CodigoEmpresa, CodigoEstab, Compet, Seq)
) WITHOUT ROWID;

-- The amounts of that invoice.
CREATE TABLE RecebimentoServico (
  CodigoEmpresa INTEGER,
  CodigoEstab INTEGER DEFAULT 1,
  Compet DATE,
  Seq INTEGER DEFAULT 1,
  ValorRcto REAL DEFAULT 0,
  RetencGPS REAL DEFAULT 0,
  PRIMARY KEY (CodigoEmpresa, CodigoEstab, Compet, Seq)
);
