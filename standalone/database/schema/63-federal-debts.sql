-- Federal taxes owed, each paid in a DARF.

-- One debt for each company, establishment, tax and variation, and period of the facts that it taxes. The income tax
-- that the payroll withholds is gathered by the income-tax calculation, whose debts have a ChaveOrigem that starts
-- with "PYX-IRRF(": see VDebitoIRRF.
CREATE TABLE DebitoFederal (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoEstab INTEGER NOT NULL DEFAULT 1,  -- who pays it: for income tax, the head office
  CodigoImposto INTEGER NOT NULL,
  VariacaoImposto INTEGER NOT NULL DEFAULT 1,
  DataLctoCtr DATE NOT NULL,  -- the first day of the period
  DataFinal DATE,  -- its last day
  DataVencimento DATE,
  DataPrev DATE,  -- the day for which the fine and interest below were forecast
  ChaveOrigem VARCHAR(60),  -- what made the debt
  FormaDebito INTEGER DEFAULT 0,  -- 0 ordinary, 1 carried into a later DARF, 2 a DARF that gathers those
  ValorDebito REAL DEFAULT 0,
  PrevValorMulta REAL DEFAULT 0,
  PrevValorJuros REAL DEFAULT 0,
  PRIMARY KEY (CodigoEmpresa, CodigoEstab, CodigoImposto, VariacaoImposto, DataLctoCtr, ChaveOrigem)
);
CREATE INDEX DebitoFederalPorImposto ON DebitoFederal (CodigoEmpresa, CodigoImposto, VariacaoImposto, DataLctoCtr);
