-- What the guides of social security and of the unions carry besides their debt: the fine and interest forecast for
-- a late payment on the day DataPrev (and the monetary correction of a union debt), added to what the guide collects,
-- and, for a union debt, whether it was carried into a later debt and the third party whose contribution it is.
ALTER TABLE DebitoGPS ADD COLUMN DataPrev DATE;
ALTER TABLE DebitoGPS ADD COLUMN PrevValorMulta REAL DEFAULT 0;
ALTER TABLE DebitoGPS ADD COLUMN PrevValorJuros REAL DEFAULT 0;

ALTER TABLE DebitoSindical ADD COLUMN FormaDebito INTEGER DEFAULT 0;  -- 0 ordinary, 1 carried into a later debit
ALTER TABLE DebitoSindical ADD COLUMN CodigoTerc INTEGER;  -- of a debt of TipoDebito 3, a third party's
ALTER TABLE DebitoSindical ADD COLUMN DataPrev DATE;
ALTER TABLE DebitoSindical ADD COLUMN PrevValorMulta REAL DEFAULT 0;
ALTER TABLE DebitoSindical ADD COLUMN PrevValorJuros REAL DEFAULT 0;
ALTER TABLE DebitoSindical ADD COLUMN PrevValorCorrecao REAL DEFAULT 0;
