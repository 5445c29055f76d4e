-- Partners, and the yearly income statements that the payroll does not make: income paid to employees, partners and
-- self-employed workers outside the payroll.

-- A company's partners.
CREATE TABLE Socio (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoSocio INTEGER NOT NULL,
  NomeSocio VARCHAR(50),
  InscrFederal VARCHAR(18),  -- a person's CPF, eleven digits; a company's CNPJ with its punctuation
  CPFRespResLegal VARCHAR(14),  -- of a partner that is a company: the CPF of the person who represents it
  PisSocio VARCHAR(14),
  NumeroInscrINSS VARCHAR(14),  -- the NIT
  Email VARCHAR(60),
  RespLegal INTEGER DEFAULT 0,  -- answers for the company before the authorities
  DataFimSocio DATE,  -- when the partner left; null while a partner
  PRIMARY KEY (CodigoEmpresa, CodigoSocio)
) WITHOUT ROWID;

-- Settings of a company that its partners decide.
CREATE TABLE CfgEmpresaKov (
  CodigoEmpresa INTEGER NOT NULL,
  SocioRespCNPJ INTEGER,  -- the partner who answers for the CNPJ, whose CPF stands in for a registration without one
  PRIMARY KEY (CodigoEmpresa)
) WITHOUT ROWID;

-- Income paid outside the payroll, for the yearly income statement. An entry belongs to one contract, partner or
-- self-employed worker: one of the three codes is set.
CREATE TABLE InformeRendimentoOutRend (
  CodigoEmpresa INTEGER NOT NULL,
  Seq INTEGER NOT NULL,
  CodigoEstab INTEGER DEFAULT 1,  -- the establishment that paid it
  CodigoFuncContr INTEGER,
  CodigoSocio INTEGER,
  CodigoTerc INTEGER,
  DataPgto DATE,
  -- the box of the statement: 1 taxable, 2 profits and dividends, 3 exempt, 4 and 6 taxed at source only, 5 none
  CampoInforme INTEGER DEFAULT 1,
  ValorRendimento REAL DEFAULT 0,
  ValorIRRF REAL DEFAULT 0,  -- income tax withheld from it
  DescricaoRendimento VARCHAR(50),
  Observacao VARCHAR(200),
  PRIMARY KEY (CodigoEmpresa, Seq)
) WITHOUT ROWID;
CREATE INDEX InformeRendimentoPorPgto ON InformeRendimentoOutRend (CodigoEmpresa, DataPgto);
CREATE INDEX InformeRendimentoPorContrato ON InformeRendimentoOutRend (CodigoEmpresa, CodigoFuncContr, DataPgto);
CREATE INDEX InformeRendimentoPorSocio ON InformeRendimentoOutRend (CodigoEmpresa, CodigoSocio, DataPgto);
-- The income statements find a person's contracts by the CPF.
CREATE INDEX FuncPessoaPorCPF ON FuncPessoa (CPFFunc);
