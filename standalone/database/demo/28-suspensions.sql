-- A disciplinary suspension keeps the employee away, unpaid, on the day of its letter (37-hr-documents.sql notes it
-- for the letter): a day of unjustified absence, which the payslip deducts and the time clock leaves unpunched.
INSERT INTO Afastamento (CodigoEmpresa, CodigoFuncContr, DataAfast, DataTermino, CodigoSit, QtdeHoraFalta)
SELECT CodigoEmpresa, CodigoFuncContr, '2026-11-27', '2026-11-27', 99, 440
FROM DemoEmployee WHERE instr(Traits, 'absent') AND N % 40 = 13;
