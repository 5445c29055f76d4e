-- The terminations of the leavers of DemoLeaverProfile, one for each cause and shape that the statements print.
-- 28-leaves-vacations-terminations.sql gave them a termination as any leaver's; this file gives each its cause, its
-- notice and the input that the host's calculation takes, which calculates them with the others after the next file.

-- Causes: 2 without just cause, 4 resignation, 1 with just cause, 5 end of a fixed term, 7 and 8 its early end by the
-- employer (art. 479) or the employee (art. 480), 9 agreement (art. 484-A). Notice: 2 indemnified (or, on a
-- resignation, not worked and deducted), 1 worked, its 30 days given before the end, 0 none. A fixed-term contract
-- ends on FixedEnd.
CREATE TEMP TABLE DemoLeaverShape (Trait TEXT PRIMARY KEY, CodigoCausa INTEGER, AvisoPrevio INTEGER, FixedEnd DATE);
INSERT INTO DemoLeaverShape VALUES
  ('notice-indemnified', 2, 2, NULL),
  ('notice-worked', 2, 1, NULL),
  ('notice-unworked', 4, 2, NULL),
  ('just-cause', 1, 0, NULL),
  ('fixed-term', 5, 0, '2026-10-30'),
  ('early-by-employer', 7, 0, '2026-08-31'),
  ('early-by-employee', 8, 0, '2026-10-05'),
  ('agreement', 9, 2, NULL);

CREATE TEMP VIEW DemoLeaver AS
SELECT E.*, S.*
FROM DemoEmployee E
JOIN DemoLeaverShape S ON instr(E.Traits, S.Trait)
WHERE E.N > (SELECT Employees FROM DemoSize);

UPDATE Rescisao AS R
SET CodigoCausa = L.CodigoCausa, AvisoPrevio = L.AvisoPrevio,
    DataAvPrevio = CASE L.AvisoPrevio WHEN 0 THEN NULL WHEN 1 THEN date(L.DataDem, '-30 days') ELSE L.DataDem END,
    DiasAvisoTrab = iif(L.AvisoPrevio = 1, 30, 0)
FROM DemoLeaver L
WHERE R.CodigoEmpresa = L.CodigoEmpresa AND R.CodigoFuncContr = L.CodigoFuncContr;

-- A fixed term: its end, and no probation.
UPDATE FuncContrato AS F SET DataFimContr = L.FixedEnd, DiaContrExp = 0, DiaProrrogContrExp = 0
FROM DemoLeaver L
WHERE F.CodigoEmpresa = L.CodigoEmpresa AND F.CodigoFuncContr = L.CodigoFuncContr AND L.FixedEnd IS NOT NULL;
