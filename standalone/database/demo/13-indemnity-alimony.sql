-- The pension that a termination takes of what else it pays as an indemnity, the notice in lieu above all, stands on a
-- line of its own, as that of its vacations does: no income tax is due on those amounts, so the line lowers no tax
-- base, and the month's line holds what the month's income tax deducts.
INSERT INTO Evento (CodigoEvento, DescrEvento, TipoEvento, CodigoEstrut, CodigoProced, ReferEvento,
                    IncideINSS, IncideIRRF, IncideFGTS) VALUES
  (254, 'Pensão Judicial s/ Indenizações', 3, '97.02.06', 0, 3, 0, 0, 0);
