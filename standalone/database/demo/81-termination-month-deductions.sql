-- A leaver's last month deducts with the termination what its payslip deducts of its own: the union dues, the
-- vouchers and life insurance, the salary advance and a loan's instalment, typed into the termination as a clerk types
-- them, so that the termination's net is what the employee is paid for the month. The host calculates the termination
-- again after 85-totals.sql, with them. Its taxes, alimony, health plan, the 13th salary's advance and the notice's
-- deductions the termination works out itself.
INSERT INTO RescisaoMovim (CodigoEmpresa, CodigoFuncContr, Complementar, CodigoEvento, ReferEvento, ValorEvento)
SELECT R.CodigoEmpresa, R.CodigoFuncContr, R.Complementar, L.CodigoEvento, L.Refer, L.Valor
-- Read from the terminations to their payslips' lines, in that order, where a scan of every line would find the same.
FROM Rescisao R
CROSS JOIN DemoPayslip P ON P.CodigoEmpresa = R.CodigoEmpresa AND P.CodigoFuncContr = R.CodigoFuncContr
                        AND P.CodigoPerCalculo = R.CodigoPerCalculo
CROSS JOIN DemoLine L ON L.Payslip = P.Payslip
CROSS JOIN Evento E ON E.CodigoEvento = L.CodigoEvento
WHERE R.Complementar = 1 AND E.TipoEvento = 3 AND L.Valor > 0 AND E.CodigoEstrut GLOB '97.*'
  AND E.CodigoEstrut NOT GLOB '97.0[2579].*' AND E.CodigoEstrut <> '97.03.02';
