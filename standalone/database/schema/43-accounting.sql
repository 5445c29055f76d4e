-- The payroll's accounting: charts of accounts, accounting tables and the accounts that each event debits and
-- credits. An account is a number of up to 15 digits, its levels run together (1.1.2.01.003 is 1120100 3).

-- A company's accounting settings.
CREATE TABLE CfgEmpresaCtb (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoEmpCtb INTEGER,  -- the company whose chart of accounts names the accounts; null for its own
  CodigoGrupoTabelaContabil INTEGER,  -- the group of accounting tables that it posts by
  CodigoTabCtb INTEGER,  -- the table of the postings whose accounting place names none
  PRIMARY KEY (CodigoEmpresa)
) WITHOUT ROWID;

-- A company's chart of accounts.
CREATE TABLE PlanoConta (
  CodigoEmpresa INTEGER NOT NULL,
  Conta INTEGER NOT NULL,
  DescrConta VARCHAR(50),
  PRIMARY KEY (CodigoEmpresa, Conta)
) WITHOUT ROWID;

-- Groups of accounting tables, which companies may share.
CREATE TABLE GrupoTabelaContabil (
  CodigoGrupoTabelaContabil INTEGER NOT NULL,
  DescrGrupoTabelaContabil VARCHAR(50),
  PRIMARY KEY (CodigoGrupoTabelaContabil)
) WITHOUT ROWID;

-- An accounting table: which accounts the events post to, for the employees of the accounting places that use it.
CREATE TABLE TabelaContabil (
  CodigoGrupoTabelaContabil INTEGER NOT NULL,
  CodigoTabCtb INTEGER NOT NULL,
  DescrTabCtb VARCHAR(50),
  PRIMARY KEY (CodigoGrupoTabelaContabil, CodigoTabCtb)
) WITHOUT ROWID;

-- The accounts of an event in an accounting table. An event that a table does not name is not posted.
CREATE TABLE TabelaContabilEvento (
  CodigoGrupoTabelaContabil INTEGER NOT NULL,
  CodigoTabCtb INTEGER NOT NULL,
  CodigoEvento INTEGER NOT NULL,
  ContaDebito INTEGER,
  ContaCredito INTEGER,
  CodigoHistorico INTEGER,  -- the standard history of the accounting system
  PRIMARY KEY (CodigoGrupoTabelaContabil, CodigoTabCtb, CodigoEvento)
) WITHOUT ROWID;

-- An employee's own accounts for an event, in place of those of the table.
CREATE TABLE TabCtbFunc (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  CodigoEvento INTEGER NOT NULL,
  ContaDebito INTEGER,
  ContaCredito INTEGER,
  CodigoHistorico INTEGER,
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, CodigoEvento)
) WITHOUT ROWID;

-- A self-employed worker's accounts for a line of their payments (ServicoTerc). A line without them is not posted.
CREATE TABLE TabCtbTerc (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoTerc INTEGER NOT NULL,
  CodigoServico INTEGER NOT NULL,
  ContaDebito INTEGER,
  ContaCredito INTEGER,
  CodigoHistorico INTEGER,
  PRIMARY KEY (CodigoEmpresa, CodigoTerc, CodigoServico)
) WITHOUT ROWID;

-- Another company's accounts: for its share of an event (CalculoRateio), in place of the employee's, and with event
-- 0 for the bills that it is paid (OutraEmpPgto), which post only by them.
CREATE TABLE TabCtbOutraEmp (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoOutEmp INTEGER NOT NULL,
  CodigoEvento INTEGER NOT NULL,
  ContaDebito INTEGER,
  ContaCredito INTEGER,
  CodigoHistorico INTEGER,
  PRIMARY KEY (CodigoEmpresa, CodigoOutEmp, CodigoEvento)
) WITHOUT ROWID;
