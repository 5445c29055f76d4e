-- The currencies of the FGTS accounts and the JAM rates that the accounts are credited by, stored before the host
-- calculates the demo's terminations, whose fines take each worker's balance with its JAM.
INSERT INTO MoedaFGTS (TipoMoeda, DataInicial, DescrMoeda) VALUES
  (1, '1970-01-01', 'Cruzeiro'), (2, '1986-02-28', 'Cruzado'), (3, '1989-01-16', 'Cruzado Novo'),
  (4, '1990-03-16', 'Cruzeiro'), (5, '1993-08-01', 'Cruzeiro Real'), (6, '1994-07-01', 'Real');

-- About 3 % a year and a small correction, published for every month up to December 2026.
INSERT INTO TaxaJAM (TipoMoeda, Compet, TaxaJAM)
SELECT 6, Compet, round(0.2466 + Month % 4 * 0.0215, 4) FROM DemoMonth
UNION ALL
SELECT 6, '2026-12-01', 0.2681;
