-- The FGTS: what each establishment owes for a month and what was collected of it, and what the workers' accounts
-- hold besides those deposits. The host works out an account from these rows (TpyxOFGTSFunc): see docs/database.md.

-- What an establishment owes to the FGTS for a competence: one debit, whose contracts' shares are DebitoFGTSFunc.
CREATE TABLE DebitoFGTS (
  CodigoEmpresa INTEGER NOT NULL,
  ChaveDebitoFGTS INTEGER NOT NULL,
  CodigoEstab INTEGER DEFAULT 1,
  CodigoImposto INTEGER DEFAULT 115,  -- the code of the return that collects it
  VariacaoImposto INTEGER DEFAULT 1,
  DataLctoCtr DATE,  -- the competence: first day of the month
  DataVencimento DATE,  -- when it must be collected, and when the deposits reach the accounts
  FormaDebito INTEGER DEFAULT 0,  -- 0 ordinary, 1 carried into a later debit
  ValorDebito REAL DEFAULT 0,
  PRIMARY KEY (CodigoEmpresa, ChaveDebitoFGTS)
) WITHOUT ROWID;
CREATE INDEX DebitoFGTSPorCompet ON DebitoFGTS (CodigoEmpresa, DataLctoCtr, CodigoEstab);

-- A contract's share of a debit, by kind of deposit.
CREATE TABLE DebitoFGTSFunc (
  CodigoEmpresa INTEGER NOT NULL,
  ChaveDebitoFGTS INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  -- 1 the month's pay, 5 that of a complementary payroll; any other value the 13th salary: 2 its payment, 3 its advance
  TipoFGTS INTEGER NOT NULL DEFAULT 1,
  Seq INTEGER NOT NULL DEFAULT 1,
  BaseCalculo REAL DEFAULT 0,
  ValorDevido REAL DEFAULT 0,  -- the deposit: 8 % of the base, 2 % for an apprentice
  ValorAdicDevido REAL DEFAULT 0,  -- what the guide collects beside the deposit, which the account does not receive
  ValorCredito REAL DEFAULT 0,  -- what was collected against it; 0 while it is open
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, ChaveDebitoFGTS, TipoFGTS, Seq)
) WITHOUT ROWID;
CREATE INDEX DebitoFGTSFuncPorDebito ON DebitoFGTSFunc (CodigoEmpresa, ChaveDebitoFGTS);

-- The balance of an account taken over on a day, as the bank stated it: what was deposited before the deposits that
-- DebitoFGTSFunc holds. The deposits and withdrawals dated on or before that day are in it.
CREATE TABLE SaldoInicialFGTS (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  DataSaldo DATE,
  ValorSaldo REAL DEFAULT 0,
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr)
) WITHOUT ROWID;

-- What the worker drew from the account.
CREATE TABLE SaqueFGTS (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  DataSaque DATE NOT NULL,
  CodigoSaque VARCHAR(3),  -- the legal reason: 01 dismissal without just cause, 05 retirement, 07 home purchase...
  ValorSaque REAL DEFAULT 0,
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, DataSaque)
) WITHOUT ROWID;

-- The currencies in which accounts have been kept, each from its first day.
CREATE TABLE MoedaFGTS (
  TipoMoeda INTEGER NOT NULL,
  DataInicial DATE,
  DescrMoeda VARCHAR(50),
  PRIMARY KEY (TipoMoeda)
) WITHOUT ROWID;

-- The monthly rate of interest and monetary correction (JAM), in per cent, credited on the 10th of the competence.
CREATE TABLE TaxaJAM (
  TipoMoeda INTEGER NOT NULL,
  Compet DATE NOT NULL,
  TaxaJAM REAL DEFAULT 0,
  PRIMARY KEY (TipoMoeda, Compet)
) WITHOUT ROWID;
