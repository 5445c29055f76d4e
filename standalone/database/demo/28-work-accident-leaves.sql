-- The fortnight away of the two work accidents of 12/11/2026 (38-work-accidents.sql): the factory's fifth employee and
-- the cleaning company's first are on the accident's leave from the day after it, the last day they worked, for the 15
-- days of their treatment, which the employer pays as salary. The leave is written before the time clock and the
-- vouchers are, so that neither counts those days at work.
INSERT INTO Afastamento (CodigoEmpresa, CodigoFuncContr, DataAfast, DataTermino, CodigoSit, DiasLicMedica)
VALUES (1, 5, '2026-11-13', '2026-11-27', 4, 15),
       (3, 1, '2026-11-13', '2026-11-27', 4, 15);
