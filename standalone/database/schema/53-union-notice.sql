-- A union's notice days by years of service.

-- From AnosTrab full years of service the notice has Dias days, until a row of more years. Union 9999 holds the table
-- of those whose union has none.
CREATE TABLE SindAviso (
  CodigoSind INTEGER NOT NULL,
  TipoAviso INTEGER NOT NULL,  -- 1 notice given by the employer, 2 notice that the employee owes
  AnosTrab INTEGER NOT NULL,
  Dias INTEGER DEFAULT 0,
  PRIMARY KEY (CodigoSind, TipoAviso, AnosTrab)
) WITHOUT ROWID;
