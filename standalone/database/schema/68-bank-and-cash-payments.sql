-- How pay reaches the payee: the companies' own accounts, the cheques they issue, the notes and coins of cash pay, and
-- vouchers paid ahead of the payroll: their kinds and the instalments that settle them.

-- An account from which a company pays: the salary credits name it as the paying account.
CREATE TABLE ContaBancoEmpresa (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoBanco INTEGER NOT NULL,
  NumeroAgencia INTEGER NOT NULL,
  NumeroConta VARCHAR(15) NOT NULL,  -- digits only, without the check digit
  DigitoConta VARCHAR(2),
  CodigoConvenio VARCHAR(20),  -- the company's number in the bank's salary-credit agreement
  PRIMARY KEY (CodigoEmpresa, CodigoBanco, NumeroAgencia, NumeroConta)
) WITHOUT ROWID;

-- A cheque that a company issued, of its own account, to pay an employee or anyone else.
CREATE TABLE Cheque (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoBanco INTEGER NOT NULL,
  NumeroAgencia INTEGER NOT NULL,
  NumeroConta INTEGER NOT NULL,
  NumeroCheque INTEGER NOT NULL,
  CodigoEstab INTEGER DEFAULT 1,
  ClassifOrgan VARCHAR(25),
  CodigoFuncContr INTEGER,  -- the employee paid, when it pays one; with the period whose net pay it is
  CodigoPerCalculo INTEGER,
  DataEmissao DATE,
  ValorCheque REAL DEFAULT 0,
  Nominal VARCHAR(50),  -- the payee named on it
  PRIMARY KEY (CodigoEmpresa, CodigoBanco, NumeroAgencia, NumeroConta, NumeroCheque)
) WITHOUT ROWID;

-- A note or coin in which cash pay is counted out, in reais, such as 100, 50 ... 0,01.
CREATE TABLE Cedula (
  ValorCedula REAL NOT NULL,
  PRIMARY KEY (ValorCedula)
) WITHOUT ROWID;

-- The kinds of voucher: salary advance, loan, purchase.
CREATE TABLE TipoVale (
  CodigoTipoVale INTEGER NOT NULL,
  DescrTipoVale VARCHAR(50),
  PRIMARY KEY (CodigoTipoVale)
) WITHOUT ROWID;

-- A voucher's instalment, taken back by the payroll of its competence.
CREATE TABLE ValeParcela (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  DataVale DATE NOT NULL,
  Seq INTEGER NOT NULL,
  Compet DATE NOT NULL,
  ValorParcela REAL DEFAULT 0,
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, DataVale, Seq, Compet)
) WITHOUT ROWID;
