-- The INSS and income-tax tables of 2025 and 2026, and the minimum wage of each year, in both INSS tables. A contract
-- type names the INSS table that it uses (TipoContrato.CodigoTabINSS).

INSERT INTO TabelaINSS (CodigoTabINSS, DescrTabINSS) VALUES (1, 'Empregados'), (2, 'Contribuintes individuais');
INSERT INTO FaixaINSS (CodigoTabINSS, DataInicial, LimiteDe, LimiteAte, Aliquota, Deduzir) VALUES
  (1, '2025-01-01', 0, 1518.00, 7.5, 0),
  (1, '2025-01-01', 1518.01, 2793.88, 9, 22.77),
  (1, '2025-01-01', 2793.89, 4190.83, 12, 106.59),
  (1, '2025-01-01', 4190.84, 8157.41, 14, 190.40),
  (2, '2025-01-01', 0, 8157.41, 11, 0),
  (1, '2026-01-01', 0, 1621.00, 7.5, 0),
  (1, '2026-01-01', 1621.01, 2902.84, 9, 24.32),
  (1, '2026-01-01', 2902.85, 4354.27, 12, 111.40),
  (1, '2026-01-01', 4354.28, 8475.55, 14, 198.49),
  (2, '2026-01-01', 0, 8475.55, 11, 0);
INSERT INTO FaixaSalFam (CodigoTabINSS, DataInicial, LimiteDe, LimiteAte, ValorSalFam) VALUES
  (1, '2025-01-01', 0, 1906.04, 65.00),
  (1, '2026-01-01', 0, 1980.38, 67.54);
WITH Wage(DataInicial, SalarioMinimo) AS (VALUES ('2025-01-01', 1518.00), ('2026-01-01', 1621.00))
INSERT INTO TabelaINSSPer (CodigoTabINSS, DataInicial, SalarioMinimo)
SELECT CodigoTabINSS, DataInicial, SalarioMinimo FROM TabelaINSS, Wage;

INSERT INTO TabelaIRRF (DataInicial, DeducaoDependente) VALUES ('2025-05-01', 189.59);
INSERT INTO FaixaIRRF (DataInicial, TipoAliquota, LimiteDe, LimiteAte, Aliquota, Deduzir) VALUES
  ('2025-05-01', 1, 0, 2428.80, 0, 0),
  ('2025-05-01', 1, 2428.81, 2826.65, 7.5, 182.16),
  ('2025-05-01', 1, 2826.66, 3751.05, 15, 394.16),
  ('2025-05-01', 1, 3751.06, 4664.68, 22.5, 675.49),
  ('2025-05-01', 1, 4664.69, 9999999.99, 27.5, 908.73),
  ('2025-05-01', 2, 0, 8214.40, 0, 0),
  ('2025-05-01', 2, 8214.41, 9922.28, 7.5, 616.08),
  ('2025-05-01', 2, 9922.29, 13167.00, 15, 1360.25),
  ('2025-05-01', 2, 13167.01, 16380.38, 22.5, 2347.78),
  ('2025-05-01', 2, 16380.39, 9999999.99, 27.5, 3166.80);
-- The simplified discount of monthly pay, and from 2026 the reduction of the tax on incomes up to 7.350,00.
INSERT INTO DescontoIRRF (DataInicial, DescontoSimplificado, ReducaoIntegralAte, ReducaoMaxima, ReducaoAte,
                          ReducaoParcela, ReducaoFator) VALUES
  ('2025-05-01', 607.20, 0, 0, 0, 0, 0),
  ('2026-01-01', 607.20, 5000.00, 312.89, 7350.00, 978.62, 0.133145);
