-- Provisions and the transfers that the accounting must follow by hand.

-- A contract that left a company or an establishment of it on DataTransf: the row is the company that it left.
-- CodigoEmpresaDestino and CodigoEstabDestino say where it went.
CREATE TABLE TransfFuncSaida (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  DataTransf DATE NOT NULL,
  CodigoEstab INTEGER,
  CodigoEmpresaDestino INTEGER,
  CodigoEstabDestino INTEGER,
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, DataTransf)
) WITHOUT ROWID;
