-- A disciplinary suspension keeps the employee away, unpaid, on the day of its letter (37-hr-documents.sql notes it
-- for the letter): a day of unjustified absence, which the payslip deducts with the rest of its week, as any other,
-- and which the time clock leaves unpunched.
INSERT INTO Afastamento (CodigoEmpresa, CodigoFuncContr, DataAfast, DataTermino, CodigoSit, QtdeHoraFalta, PerdeDSR)
SELECT CodigoEmpresa, CodigoFuncContr, '2026-11-27', '2026-11-27', 99, 440, 1
FROM DemoEmployee WHERE instr(Traits, 'absent') AND N % 40 = 13;
