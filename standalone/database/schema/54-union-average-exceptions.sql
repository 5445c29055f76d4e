-- The exceptions that a union's agreement makes to the averages of variable pay. The host's calculation does not apply
-- them; the averages listings say which averages a union excepts.

-- An exception of a union, numbered by SeqExcecaoMedia. CodigoEvento, when set, is the one average event it is for.
CREATE TABLE SindExcecaoMedia (
  CodigoSind INTEGER NOT NULL,
  SeqExcecaoMedia INTEGER NOT NULL,
  CodigoEvento INTEGER,
  PRIMARY KEY (CodigoSind, SeqExcecaoMedia)
) WITHOUT ROWID;

-- The average events that an exception covers. An exception without such a row covers every average of the union.
CREATE TABLE SindExcecaoMediaEvento (
  CodigoSind INTEGER NOT NULL,
  SeqExcecaoMedia INTEGER NOT NULL,
  CodigoEvento INTEGER NOT NULL,
  PRIMARY KEY (CodigoSind, SeqExcecaoMedia, CodigoEvento)
) WITHOUT ROWID;

-- The windows of an exception: each averages over MesesMedia months in place of the calculation's own. The termination
-- statement lists the options that the calculation discarded by these month counts.
CREATE TABLE SindExcecaoMediaDet (
  CodigoSind INTEGER NOT NULL,
  SeqExcecaoMedia INTEGER NOT NULL,
  MesesMedia INTEGER NOT NULL,
  PRIMARY KEY (CodigoSind, SeqExcecaoMedia, MesesMedia)
) WITHOUT ROWID;
