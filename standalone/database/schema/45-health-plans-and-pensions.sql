-- Health plans and court-ordered pensions, with what each calculation charged.

-- An employee's health plan with an operator.
CREATE TABLE FuncPlanoSaude (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  CodigoOutEmp INTEGER NOT NULL,
  DataInicial DATE NOT NULL,
  DataFinal DATE,
  CodigoTipoPlanoSaude INTEGER,  -- the kind of plan, which FaixaPlanoSaude prices by age
  Matricula VARCHAR(20),
  Descricao VARCHAR(50),
  Valor REAL DEFAULT 0,  -- the employee's monthly share
  ValorBenfEmp REAL DEFAULT 0,  -- the employer's monthly share
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, CodigoOutEmp, DataInicial)
) WITHOUT ROWID;

-- An operator's prices of a kind of plan by age, from a day on: the table in force on a day is the latest that starts
-- on or before it. A beneficiary's age is that of the first day of the competence, in whole years.
CREATE TABLE FaixaPlanoSaude (
  CodigoOutEmp INTEGER NOT NULL,
  CodigoTipoPlanoSaude INTEGER NOT NULL,
  DataInicial DATE NOT NULL,
  IdadeInicial INTEGER NOT NULL,
  IdadeFinal INTEGER,  -- included; null for no limit
  ValorTitular REAL DEFAULT 0,  -- the holder's monthly charge
  ValorDependente REAL DEFAULT 0,  -- a dependant's
  PRIMARY KEY (CodigoOutEmp, CodigoTipoPlanoSaude, DataInicial, IdadeInicial)
) WITHOUT ROWID;

-- A dependant in that plan.
CREATE TABLE FuncPlanoSaudeDepend (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  CodigoOutEmp INTEGER NOT NULL,
  DataInicial DATE NOT NULL,
  CodigoDepend INTEGER NOT NULL,
  CodigoTipoPlanoSaude INTEGER,
  Matricula VARCHAR(20),
  Descricao VARCHAR(50),
  Valor REAL DEFAULT 0,
  ValorBenfEmp REAL DEFAULT 0,
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, CodigoOutEmp, DataInicial, CodigoDepend)
) WITHOUT ROWID;

-- An expense of a plan typed in for a month: a share of a treatment, or the month's charge in place of the fixed one.
CREATE TABLE FuncPlanoSaudeDespesa (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  CodigoOutEmp INTEGER NOT NULL,
  DataInicial DATE NOT NULL,  -- the plan's
  CodigoDepend INTEGER,  -- null for the holder
  TipoDespesa INTEGER DEFAULT 1,  -- 1 share of a treatment, 2 monthly charge
  Data DATE NOT NULL,
  Seq INTEGER NOT NULL DEFAULT 1,
  Valor REAL DEFAULT 0,
  ValorBenfEmp REAL DEFAULT 0,
  Descricao VARCHAR(50),
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, CodigoOutEmp, DataInicial, CodigoDepend, TipoDespesa, Data, Seq)
);

-- One beneficiary's charge in a period, a vacation, a termination or a convocation.
CREATE TABLE CalculoFuncPlanoSaude (
  CodigoEmpresa INTEGER,
  CodigoFuncContr INTEGER,
  CodigoPerCalculo INTEGER,
  CodigoOutEmp INTEGER,
  CodigoDepend INTEGER,  -- null for the holder
  -- which event takes it: 1 is 97.09.01, 2 is 97.09.02, 3 is 97.09.03, 4 is 97.09.13, 5 is 97.09.14
  TipoDespesa INTEGER DEFAULT 2,  -- 1 share of a treatment, 2 monthly charge
  Seq INTEGER DEFAULT 1,
  Valor REAL DEFAULT 0,
  ValorBenfEmp REAL DEFAULT 0,
  DataPgto DATE,
  DataInicial DATE,
  DataInicialFerias DATE,
  SeqReciboFerias INTEGER,
  Complementar INTEGER,
  CodigoConvocacao INTEGER,
  PRIMARY KEY (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoOutEmp, CodigoDepend, TipoDespesa, Seq,
    DataInicialFerias, SeqReciboFerias, Complementar, CodigoConvocacao)
);
CREATE INDEX CalculoFuncPlanoSaudePorContrato
  ON CalculoFuncPlanoSaude (CodigoEmpresa, CodigoFuncContr, CodigoPerCalculo);

-- Beneficiaries of a court-ordered pension.
CREATE TABLE PensaoJud (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  CodigoBenef INTEGER NOT NULL,
  NomeBenef VARCHAR(50),
  TipoPgto INTEGER DEFAULT 1,  -- PercValor is 1 a percentage, 2 a fixed amount
  PercValor REAL DEFAULT 0,
  CPFBenef VARCHAR(14),
  DataNasc DATE,
  Parentesco INTEGER,
  DataFinal DATE,
  ImprimirCampo27Resc INTEGER DEFAULT 0,
  ModoPgto INTEGER DEFAULT 1,  -- how the beneficiary is paid: 1 cash, 2 cheque, 3 bank deposit
  CodigoBanco INTEGER,
  NumeroAgencia INTEGER,
  NumeroConta VARCHAR(15),
  DigitoConta VARCHAR(2),
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, CodigoBenef)
) WITHOUT ROWID;

-- One beneficiary's pension in a period, a vacation or a termination.
CREATE TABLE CalculoPensao (
  CodigoEmpresa INTEGER,
  CodigoFuncContr INTEGER,
  CodigoPerCalculo INTEGER,
  CodigoBenef INTEGER,
  CodigoEstrut VARCHAR(20) DEFAULT '97.02.01',  -- that of the event which deducts it
  ValorPensao REAL DEFAULT 0,
  DataPgto DATE,
  DataInicialFerias DATE,
  SeqReciboFerias INTEGER,
  Complementar INTEGER,
  PRIMARY KEY (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoBenef, CodigoEstrut, DataInicialFerias,
    SeqReciboFerias, Complementar)
);
CREATE INDEX CalculoPensaoPorContrato ON CalculoPensao (CodigoEmpresa, CodigoFuncContr, CodigoPerCalculo);
