-- The factory pays its employer's INSS on revenue from January 2026, by its own option, on the revenue of the metal
-- structures that it makes; what it earns from repairs still pays on the payroll. Its revenue of every month is kept, so
-- that the factor 1 - ReceitaBase / ReceitaTotal weighs the employer's share of each payroll.

INSERT INTO CfgEmpresaPyxOpcao (CodigoEmpresa, DataOpcao, PorteEmp) VALUES (1, '2026-01-01', 11);

INSERT INTO ReceitaEmpresa (CodigoEmpresa, Compet, ReceitaBase, ReceitaTotal)
SELECT 1, Compet, 1180000 + Month % 4 * 37500 + Month * 2150, 1850000 + Month % 3 * 42000 + Month * 3100
FROM DemoMonth
UNION ALL
SELECT 1, '2026-12-01', 1412000, 2208000;  -- December, whose revenue weighs the 13th salary

-- The share of each month's employer's INSS that stays on the payroll, for every company that pays on revenue in it.
-- A month of such a company without its revenue has no share, and its employer's INSS would be null, which the demo's
-- consistency checks refuse.
CREATE TEMP VIEW DemoPayrollShare AS
SELECT E.CodigoEmpresa, M.Compet,
       iif(O.PorteEmp IN (10, 11), 1 - R.ReceitaBase / R.ReceitaTotal, 1) AS Share
FROM Empresa E
CROSS JOIN DemoMonth M
JOIN CfgEmpresaPyxOpcao O ON O.CodigoEmpresa = E.CodigoEmpresa AND O.DataOpcao = (
  SELECT max(DataOpcao) FROM CfgEmpresaPyxOpcao
  WHERE CodigoEmpresa = E.CodigoEmpresa AND DataOpcao <= date(M.Compet, '+1 month', '-1 day'))
LEFT JOIN ReceitaEmpresa R ON R.CodigoEmpresa = E.CodigoEmpresa AND R.Compet = M.Compet AND R.ReceitaTotal > 0;
