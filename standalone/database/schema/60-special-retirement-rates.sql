-- The extra rates of the employer's contribution for work that gives early retirement (after 15, 20 or 25 years of
-- exposure to harmful agents), in per cent, from each competence on: for employees, for members of a cooperative and
-- for the workers that a cooperative places with a service taker.
CREATE TABLE AcrescimoSAT (
  Compet DATE NOT NULL,
  Perc15Anos REAL DEFAULT 0,
  Perc20Anos REAL DEFAULT 0,
  Perc25Anos REAL DEFAULT 0,
  Perc15AnosCoop REAL DEFAULT 0,
  Perc20AnosCoop REAL DEFAULT 0,
  Perc25AnosCoop REAL DEFAULT 0,
  Perc15AnosTom REAL DEFAULT 0,
  Perc20AnosTom REAL DEFAULT 0,
  Perc25AnosTom REAL DEFAULT 0,
  PRIMARY KEY (Compet)
) WITHOUT ROWID;
