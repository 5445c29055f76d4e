-- What lowers the income tax besides its brackets, by validity.

-- The simplified discount replaces the legal deductions of monthly pay when it is larger; 0 for none. The reduction
-- of the tax on a taxable income R: up to ReducaoIntegralAte the whole tax, at most ReducaoMaxima; up to ReducaoAte,
-- ReducaoParcela - ReducaoFator x R; above, none. ReducaoIntegralAte 0 means no reduction.
CREATE TABLE DescontoIRRF (
  DataInicial DATE NOT NULL,
  DescontoSimplificado REAL DEFAULT 0,
  ReducaoIntegralAte REAL DEFAULT 0,
  ReducaoMaxima REAL DEFAULT 0,
  ReducaoAte REAL DEFAULT 0,
  ReducaoParcela REAL DEFAULT 0,
  ReducaoFator REAL DEFAULT 0,
  ReducaoNo13 INTEGER DEFAULT 1,  -- 1: the 13th salary is reduced too
  PRIMARY KEY (DataInicial)
) WITHOUT ROWID;
