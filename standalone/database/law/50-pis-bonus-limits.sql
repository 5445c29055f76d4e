-- The pay limit of the PIS wage bonus: two minimum wages a month up to the base year 2023 (paid in 2025), then the
-- amounts of the base years 2024 and 2025 (paid in 2026 and 2027), never below one and a half minimum wages.

INSERT INTO AbonoSalarialLimite (AnoBaseInicial, AnoBaseFinal, SalariosMinimos, ValorLimite, PisoSalariosMinimos) VALUES
  (1900, 2023, 2, 0, 0),
  (2024, 2024, 0, 2766.00, 1.5),
  (2025, 2025, 0, 2873.87, 1.5);
