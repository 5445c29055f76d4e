-- A termination pays the 13th salary of a maternity leave's months on lines of their own, its salary and its
-- averages, which the employer recovers from the month's social-security guide, as the 13th salary's final payment
-- does with its own two lines.
INSERT INTO Evento (CodigoEvento, DescrEvento, TipoEvento, CodigoEstrut, CodigoProced, ReferEvento,
                    IncideINSS, IncideIRRF, IncideFGTS) VALUES
  (105, 'Médias s/ 13º Licença-Maternidade Rescisão', 1, '05.15.07.01', 25, 6, 0, 0, 0);
