-- Vouchers paid to an employee ahead of the payroll.

-- A voucher. One that names a vacation is that vacation's bonus: days off after the rest, paid with it.
CREATE TABLE Vale (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  DataVale DATE NOT NULL,  -- the day of the voucher; for a vacation bonus, the first day of the bonus
  Seq INTEGER NOT NULL DEFAULT 1,
  ValorBruto REAL DEFAULT 0,
  ValorLiquido REAL DEFAULT 0,
  NumeroParcela INTEGER DEFAULT 1,  -- the instalments that settle it; for a vacation bonus, its days
  NumeroDcto VARCHAR(20),  -- the number of the document that paid it
  DataInicial DATE,  -- the vacation: its accrual year, its first day and its receipt
  DataInicialFerias DATE,
  SeqReciboFerias INTEGER,
  CodigoTipoVale INTEGER,  -- TipoVale
  DescontoIR REAL DEFAULT 0,  -- the income tax withheld from it
  DescontaRescisao INTEGER DEFAULT 1,  -- what is open at a termination: 1 is deducted from it, 2 goes on in instalments
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, DataVale, Seq)
) WITHOUT ROWID;

