-- What is owed to unions, and the back pay that their agreements bring.

-- Taxes and contributions, by collection code.
CREATE TABLE Imposto (
  CodigoImposto INTEGER NOT NULL,
  VariacaoImposto INTEGER NOT NULL DEFAULT 1,
  DescrImposto VARCHAR(50),
  CodigoGrupoImposto VARCHAR(10),  -- 1.02 income tax withheld, 1.06 other federal taxes
  DescrProtocolo VARCHAR(80),  -- how a protocol of the guides that were handed over names it
  PRIMARY KEY (CodigoImposto, VariacaoImposto)
) WITHOUT ROWID;

-- What an establishment owes a union.
CREATE TABLE DebitoSindical (
  CodigoEmpresa INTEGER,
  CodigoEstab INTEGER DEFAULT 1,
  TipoDebito INTEGER,  -- 1 the employer's own contribution, 2 what it withheld from the employees
  CodigoImposto INTEGER,
  VariacaoImposto INTEGER DEFAULT 1,
  CodigoSind INTEGER,
  ChaveDebitoSind INTEGER,  -- set when rows of GRCS make it up
  DataLctoCtr DATE,  -- the competence: first day of the month
  DataFinal DATE,
  DataVencimento DATE,
  CapitalEmpresa REAL DEFAULT 0,
  CapitalEstab REAL DEFAULT 0,
  BaseContrib REAL DEFAULT 0,
  FuncContrib INTEGER DEFAULT 0,  -- employees who contribute
  FuncNaoContrib INTEGER DEFAULT 0,
  TotalRem REAL DEFAULT 0,  -- the pay of those who contribute
  ValorDebito REAL DEFAULT 0,
  PRIMARY KEY (CodigoEmpresa, CodigoEstab, TipoDebito, CodigoImposto, VariacaoImposto, CodigoSind, DataLctoCtr)
);
CREATE INDEX DebitoSindicalPorCompet ON DebitoSindical (CodigoEmpresa, DataLctoCtr);

-- A union contribution withheld in a calculation.
CREATE TABLE GRCS (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoPerCalculo INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  -- 1 union tax, 2 assistance fee, 3 confederation fee, 4 membership, 5 wage-reversal fee
  TipoGRCS INTEGER NOT NULL DEFAULT 1,
  CodigoSind INTEGER,
  ChaveDebitoSind INTEGER,  -- the debit that pays it
  TotalRem REAL DEFAULT 0,
  ValorContrib REAL DEFAULT 0,
  PRIMARY KEY (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, TipoGRCS)
) WITHOUT ROWID;
-- With the union and the amount, so that a contract's contributions are read from the index alone.
CREATE INDEX GRCSPorContrato ON GRCS (CodigoEmpresa, CodigoFuncContr, CodigoSind, ValorContrib);

-- A collective agreement that raises pay back to an earlier month.
CREATE TABLE SindDissidio (
  CodigoSindDissidio INTEGER NOT NULL,
  CodigoSind INTEGER,
  DescrSindDissidio VARCHAR(50),
  -- 1 company agreement, 2 law, 3 collective convention, 4 court ruling, 5 sick leave turned into a work accident
  TipoInstrumento INTEGER DEFAULT 3,
  DataBase DATE,  -- the base date: the first day from which it raises pay
  PercReajuste REAL DEFAULT 0,  -- the raise, per cent of the salary in force
  -- The court process of a ruling, which the return of its differences (SEFIP 650 and 660) declares: its number, its
  -- year and the court (vara) that heard it, as digits.
  NumeroProcesso VARCHAR(11),
  AnoProcesso INTEGER,
  VaraProcesso INTEGER,
  PRIMARY KEY (CodigoSindDissidio)
) WITHOUT ROWID;

-- The agreements that a company has applied.
CREATE TABLE SindDissidioEmpresa (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoSindDissidioEmp INTEGER NOT NULL,  -- the agreement's CodigoSindDissidio
  PRIMARY KEY (CodigoEmpresa, CodigoSindDissidioEmp)
) WITHOUT ROWID;

-- What an agreement adds to one event of one past month. The period, of type 5, gives that month.
CREATE TABLE SindDissidioCalculoParcDet (
  CodigoEmpresa INTEGER,
  CodigoSindDissidioEmp INTEGER,
  CodigoFuncContr INTEGER,
  CodigoPerCalculo INTEGER,
  CodigoEvento INTEGER,
  Complementar INTEGER,  -- the supplement of a termination that pays it; null when a payroll does
  ValorEvento REAL DEFAULT 0,
  ReferEvento REAL DEFAULT 0,
  BaseEvento REAL DEFAULT 0,
  PRIMARY KEY (CodigoEmpresa, CodigoSindDissidioEmp, CodigoFuncContr, CodigoPerCalculo, CodigoEvento, Complementar)
);
CREATE INDEX SindDissidioCalculoParcDetPorContrato
  ON SindDissidioCalculoParcDet (CodigoEmpresa, CodigoFuncContr, CodigoSindDissidioEmp);
