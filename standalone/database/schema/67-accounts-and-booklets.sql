-- The bank accounts of other companies, and the social-security contributions that people pay by booklet.

-- An account of another company, as one of ours keeps it: where its bills are paid, and the bank's terms for it.
CREATE TABLE OutraEmpresaAgenciaBanco (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoOutEmp INTEGER NOT NULL,
  CodigoBanco INTEGER NOT NULL,
  NumeroAgencia INTEGER NOT NULL,
  NumeroConta VARCHAR(15) NOT NULL,
  DigitoConta VARCHAR(2),
  TipoConta INTEGER DEFAULT 1,  -- 1 current, 2 savings
  NumeroContrato VARCHAR(20),  -- of the bank's service
  ContratoExpHolerite VARCHAR(20),  -- of sending payslips through the bank
  CartaoSalario INTEGER DEFAULT 0,  -- 1: pays by salary card
  Razao VARCHAR(10),
  IdentServico VARCHAR(10),
  DescTipoServico VARCHAR(50),
  ValorTarifa REAL DEFAULT 0,  -- the bank's fee for each payment
  PRIMARY KEY (CodigoEmpresa, CodigoOutEmp, CodigoBanco, NumeroAgencia, NumeroConta)
) WITHOUT ROWID;

-- A month's contribution that an employee pays by booklet: the complement of a month whose pay fell short of the
-- minimum wage, on which INSS counts only from that wage.
CREATE TABLE CarneContribFunc (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  Compet DATE NOT NULL,
  ValorRemuneracao REAL DEFAULT 0,  -- the month's pay subject to INSS
  ValorSalContrib REAL DEFAULT 0,  -- the contribution salary
  PercContrib REAL DEFAULT 0,
  ValorContrib REAL DEFAULT 0,  -- the contribution on that salary
  ValorDeducao REAL DEFAULT 0,  -- what the payroll already withheld
  ValorDebito REAL DEFAULT 0,  -- what the booklet pays
  CodigoImpostoGPS INTEGER,
  DataVencimento DATE,
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, Compet)
) WITHOUT ROWID;

-- The same for a self-employed worker, whose month adds up what all the companies paid him.
CREATE TABLE CarneContribTerc (
  CodigoTerc INTEGER NOT NULL,
  Compet DATE NOT NULL,
  ValorRemuneracao REAL DEFAULT 0,
  ValorSalContrib REAL DEFAULT 0,
  PercContrib REAL DEFAULT 0,
  ValorContrib REAL DEFAULT 0,
  ValorDeducao REAL DEFAULT 0,  -- what the companies withheld, and the deduction for their part
  ValorDebito REAL DEFAULT 0,
  CodigoImpostoGPS INTEGER,
  DataVencimento DATE,
  PRIMARY KEY (CodigoTerc, Compet)
) WITHOUT ROWID;
