-- The spans in which a person drew unemployment insurance, as they declared on being hired. The CAGED return marks an
-- admission of a person who drew it until the day before.
CREATE TABLE SeguroDesemprego (
  CodigoFuncPessoa INTEGER NOT NULL,
  DataInicial DATE NOT NULL,
  DataFinal DATE,  -- the last instalment's day; null while it is drawn
  PRIMARY KEY (CodigoFuncPessoa, DataInicial)
) WITHOUT ROWID;
