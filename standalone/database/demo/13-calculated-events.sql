-- The events that the host's calculation of vacations, terminations and the 13th salary writes, found by their
-- structures, besides those of 12-events.sql, and the events whose monthly results it averages.

INSERT INTO Evento (CodigoEvento, DescrEvento, TipoEvento, CodigoEstrut, CodigoProced, ReferEvento,
                    IncideINSS, IncideIRRF, IncideFGTS) VALUES
  (34, 'Adicional Noturno', 1, '01.01.10.01', 0, 1, 1, 1, 1),
  (71, 'Média de Horas nas Férias', 1, '03.02.11.01', 23, 1, 1, 0, 1),
  (73, 'Média de Valores nas Férias', 1, '03.02.07.01', 24, 6, 1, 0, 1),
  (78, 'Média de Horas no Abono', 1, '03.03.11.01', 23, 1, 0, 0, 0),
  (79, 'Média de Valores no Abono', 1, '03.03.07.01', 24, 6, 0, 0, 0),
  (81, '13º Salário sobre Aviso Prévio', 1, '05.12.02.01', 0, 6, 0, 0, 0),
  (95, '13º Salário da Licença-Maternidade', 1, '05.15.01.01', 0, 6, 0, 0, 0),
  (83, 'Médias sobre 13º Salário Proporcional', 1, '05.12.07.01', 25, 6, 0, 0, 0),
  (85, 'Médias sobre Férias Proporcionais', 1, '05.13.07.01', 89, 6, 0, 0, 0),
  (89, 'Saldo de Salário', 1, '05.01.01.01', 0, 2, 1, 1, 1),
  (87, 'Aviso Prévio Indenizado', 1, '05.02.01.01', 0, 2, 0, 0, 1),
  (88, 'Médias sobre Aviso Prévio', 1, '05.02.07.01', 48, 2, 0, 0, 1),
  (90, 'Férias Vencidas', 1, '05.10.01.01', 0, 2, 0, 0, 0),
  (91, 'Médias sobre Férias Vencidas', 1, '05.10.07.01', 92, 2, 0, 0, 0),
  (92, '1/3 de Férias Vencidas', 1, '05.10.50.01', 0, 3, 0, 0, 0),
  (93, 'Férias Vencidas em Dobro', 1, '05.10.02.01', 0, 2, 0, 0, 0),
  (94, '1/3 de Férias Vencidas em Dobro', 1, '05.10.50.02', 0, 3, 0, 0, 0),
  (96, 'Indenização do Art. 479 da CLT', 1, '05.20.01.01', 0, 2, 0, 0, 0),
  (100, 'Adiantamento de 13º Salário', 1, '04.01.01.01', 0, 6, 0, 0, 0),
  (101, '13º Salário', 1, '04.02.01.01', 0, 6, 0, 0, 0),
  (103, '13º Salário da Licença-Maternidade', 1, '04.05.01.01', 0, 6, 0, 0, 0),
  (102, 'Médias sobre 13º Salário', 1, '04.02.07.01', 26, 6, 0, 0, 0),
  (104, 'Médias s/ 13º Licença-Maternidade', 1, '04.05.07.01', 26, 6, 0, 0, 0),
  (212, 'Adiantamento de 13º Salário', 3, '97.03.02', 0, 3, 0, 0, 0),
  (214, 'Desconto do Art. 480 da CLT', 3, '97.05.01', 0, 2, 0, 0, 0),
  (216, 'Aviso Prévio não Cumprido', 3, '97.05.02', 0, 2, 0, 0, 0),
  (251, 'Pensão Judicial sobre 13º Salário', 3, '97.02.03', 0, 3, 0, 0, 0),
  (926, 'Multa Rescisória do FGTS', 4, '98.01.10', 0, 5, 0, 0, 0);

-- Overtime is averaged as hours at its 50 %, night work as hours at its 20 %, commissions, the weekly rest on
-- overtime and on commissions, a teacher's paid activity hours and the unhealthy-work and hazard allowances as
-- amounts: the law pays a vacation, the notice and the 13th salary on the salary with the overtime, night,
-- unhealthy-work and hazard allowances, and on all the pay of the month.
UPDATE Evento SET IncideMedia = 1, ValorCalculo = 50 WHERE CodigoEvento = 30;
UPDATE Evento SET IncideMedia = 1, ValorCalculo = 20 WHERE CodigoEvento = 34;
UPDATE Evento SET IncideMedia = 1 WHERE CodigoEvento IN (22, 32, 40, 42, 50, 52);

