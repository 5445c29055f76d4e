-- Tables of bonuses that grow with the years of service.

-- A table and its settings.
CREATE TABLE Anuidade (
  CodigoAnuidade INTEGER NOT NULL,
  DescrAnuidade VARCHAR(50),
  ConsAnuidade INTEGER DEFAULT 1,  -- a step counts from 1 the month of the anniversary, 2 the month after it
  PagarAnuidade INTEGER DEFAULT 1,  -- paid 1 every month, 2 once a year
  TempoServico INTEGER DEFAULT 1,  -- service runs from 1 the hire, 2 the start in the job
  TipoAnuidade INTEGER DEFAULT 1,  -- PercValor is 1 a percentage of the salary, 2 an amount
  PRIMARY KEY (CodigoAnuidade)
) WITHOUT ROWID;

-- History of a table's steps: the rows of one date are one version.
CREATE TABLE AnuidadeFaixa (
  CodigoAnuidade INTEGER NOT NULL,
  DataInicial DATE NOT NULL,
  QtdeAnos INTEGER NOT NULL,  -- years of service that reach the step
  Anuidades INTEGER DEFAULT 1,  -- bonuses earned by then
  PercValor REAL DEFAULT 0,
  ValorMinimo REAL DEFAULT 0,
  ValorMaximo REAL DEFAULT 0,
  PRIMARY KEY (CodigoAnuidade, DataInicial, QtdeAnos)
) WITHOUT ROWID;
