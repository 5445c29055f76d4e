-- The pay limit of the PIS wage bonus by base year, which the office extends each year. The bonus of a base year is
-- paid in the second year after it. Up to the payment of 2025 the limit is two minimum wages (SalariosMinimos), each
-- month's pay in minimum wages of the month after it; from the payment of 2026 it is an amount (ValorLimite),
-- corrected each year by the INPC, and never less than PisoSalariosMinimos minimum wages of the start of the year of
-- payment.
CREATE TABLE AbonoSalarialLimite (
  AnoBaseInicial INTEGER NOT NULL,
  AnoBaseFinal INTEGER NOT NULL,
  SalariosMinimos REAL DEFAULT 0,
  ValorLimite REAL DEFAULT 0,
  PisoSalariosMinimos REAL DEFAULT 0,
  PRIMARY KEY (AnoBaseInicial)
) WITHOUT ROWID;
