-- Provisions and the transfers that the accounting must follow by hand.

-- A contract that left a company or an establishment of it on DataTransf: the row is the company that it left.
-- CodigoEmpresaDestino and CodigoEstabDestino say where it went.
CREATE TABLE TransfFuncSaida (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  DataTransf DATE NOT NULL,
  CodigoEstab INTEGER,
  CodigoEmpresaDestino INTEGER,
  CodigoEstabDestino INTEGER,
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, DataTransf)
) WITHOUT ROWID;

-- What a month sets aside for a contract's 13th salary, and the balance after it (docs/payroll-calculation.md):
-- Saldo = the previous month's Saldo + Ajuste + ProvisaoMes + DiferPgto - Pago, and so for each charge. The month's
-- provision is ProvisaoMes with its charges INSS, FGTS and PIS.
CREATE TABLE Provisao13 (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  Compet DATE NOT NULL,
  ProvisaoMes REAL DEFAULT 0,  -- the twelfths earned in the month
  INSS REAL DEFAULT 0,
  FGTS REAL DEFAULT 0,
  PIS REAL DEFAULT 0,
  Ajuste REAL DEFAULT 0,  -- the earlier twelfths at the month's salary and averages
  AjusteINSS REAL DEFAULT 0,
  AjusteFGTS REAL DEFAULT 0,
  AjustePIS REAL DEFAULT 0,
  Pago REAL DEFAULT 0,  -- the 13th paid in the month for the twelfths worked, advances included
  PagoINSS REAL DEFAULT 0,
  PagoFGTS REAL DEFAULT 0,
  PagoPIS REAL DEFAULT 0,
  Indeniz REAL DEFAULT 0,  -- the twelfths of an indemnified notice, paid and never provided for
  IndenizFGTS REAL DEFAULT 0,
  IndenizPIS REAL DEFAULT 0,
  DiferPgto REAL DEFAULT 0,  -- what the payment cost beyond the balance that it settled
  DiferPgtoINSS REAL DEFAULT 0,
  DiferPgtoFGTS REAL DEFAULT 0,
  DiferPgtoPIS REAL DEFAULT 0,
  Saldo REAL DEFAULT 0,
  SaldoINSS REAL DEFAULT 0,
  SaldoFGTS REAL DEFAULT 0,
  SaldoPIS REAL DEFAULT 0,
  Adiant REAL DEFAULT 0,  -- the year's advances paid by the month's end
  AdiantFGTS REAL DEFAULT 0,
  Avos INTEGER DEFAULT 0,  -- the year's twelfths by the month's end
  SalBase REAL DEFAULT 0,  -- the month's salary in force
  Adicional REAL DEFAULT 0,
  MediaHoraExtra REAL DEFAULT 0,  -- the average of hours, valued
  MediaValorVar REAL DEFAULT 0,  -- the average of values
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, Compet)
) WITHOUT ROWID;

-- What a month sets aside for the vacation of one accrual year, with its third, and the balance after it:
-- Saldo + Saldo1Terc = the previous month's + Ajuste + Ajuste1Terc + ProvisaoMes + Mes1Terc + DiferPgto - FeriasPagas
-- - FeriasPagas1Terc, and so for each charge.
CREATE TABLE ProvisaoFerias (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  DataInicial DATE NOT NULL,  -- of the accrual year
  Compet DATE NOT NULL,
  DataFinal DATE,
  ProvisaoMes REAL DEFAULT 0,  -- the twelfth earned in the month
  Mes1Terc REAL DEFAULT 0,
  INSS REAL DEFAULT 0,
  FGTS REAL DEFAULT 0,
  PIS REAL DEFAULT 0,
  Ajuste REAL DEFAULT 0,  -- the days earned before, at the month's salary and averages
  Ajuste1Terc REAL DEFAULT 0,
  AjusteINSS REAL DEFAULT 0,
  AjusteFGTS REAL DEFAULT 0,
  AjustePIS REAL DEFAULT 0,
  FeriasPagas REAL DEFAULT 0,  -- the days of rest and sold paid in the month, with their averages
  FeriasPagas1Terc REAL DEFAULT 0,
  FeriasPagasINSS REAL DEFAULT 0,
  FeriasPagasFGTS REAL DEFAULT 0,
  FeriasPagasPIS REAL DEFAULT 0,
  DiferPgto REAL DEFAULT 0,  -- what the payment cost beyond the balance that it settled, third included
  DiferPgtoINSS REAL DEFAULT 0,
  DiferPgtoFGTS REAL DEFAULT 0,
  DiferPgtoPIS REAL DEFAULT 0,
  Saldo REAL DEFAULT 0,
  Saldo1Terc REAL DEFAULT 0,
  SaldoINSS REAL DEFAULT 0,
  SaldoFGTS REAL DEFAULT 0,
  SaldoPIS REAL DEFAULT 0,
  Avos INTEGER DEFAULT 0,  -- twelfths of the year by the month's end
  DiasDireito REAL DEFAULT 0,  -- days of right that they earned, less those paid
  SalBase REAL DEFAULT 0,
  Adicional REAL DEFAULT 0,
  MediaHoraExtra REAL DEFAULT 0,
  MediaValorVar REAL DEFAULT 0,
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, DataInicial, Compet)
) WITHOUT ROWID;
CREATE INDEX ProvisaoFeriasPorMes ON ProvisaoFerias (CodigoEmpresa, Compet);

-- A 13th-salary provision split by the contract's allocation key: a service taker (null: none) and a cost centre
-- (null: none). The parts of a month add up to its Provisao13 row, column by column.
CREATE TABLE Provisao13Rateio (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  Compet DATE NOT NULL,
  Seq INTEGER NOT NULL,
  CodigoOutEmp INTEGER,
  CodigoCentroCusto INTEGER,
  PercRateio REAL DEFAULT 100,
  ProvisaoMes REAL DEFAULT 0,
  INSS REAL DEFAULT 0,
  FGTS REAL DEFAULT 0,
  PIS REAL DEFAULT 0,
  Ajuste REAL DEFAULT 0,
  AjusteINSS REAL DEFAULT 0,
  AjusteFGTS REAL DEFAULT 0,
  AjustePIS REAL DEFAULT 0,
  DiferPgto REAL DEFAULT 0,
  DiferPgtoINSS REAL DEFAULT 0,
  DiferPgtoFGTS REAL DEFAULT 0,
  DiferPgtoPIS REAL DEFAULT 0,
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, Compet, Seq)
) WITHOUT ROWID;

-- A vacation provision split by the contract's allocation key, as Provisao13Rateio.
CREATE TABLE ProvisaoFeriasRateio (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  DataInicial DATE NOT NULL,
  Compet DATE NOT NULL,
  Seq INTEGER NOT NULL,
  CodigoOutEmp INTEGER,
  CodigoCentroCusto INTEGER,
  PercRateio REAL DEFAULT 100,
  ProvisaoMes REAL DEFAULT 0,
  Mes1Terc REAL DEFAULT 0,
  INSS REAL DEFAULT 0,
  FGTS REAL DEFAULT 0,
  PIS REAL DEFAULT 0,
  Ajuste REAL DEFAULT 0,
  Ajuste1Terc REAL DEFAULT 0,
  AjusteINSS REAL DEFAULT 0,
  AjusteFGTS REAL DEFAULT 0,
  AjustePIS REAL DEFAULT 0,
  DiferPgto REAL DEFAULT 0,
  DiferPgtoINSS REAL DEFAULT 0,
  DiferPgtoFGTS REAL DEFAULT 0,
  DiferPgtoPIS REAL DEFAULT 0,
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, DataInicial, Compet, Seq)
) WITHOUT ROWID;
