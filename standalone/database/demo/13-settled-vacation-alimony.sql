-- The pension that a termination takes of the vacations it pays, due and proportional with their thirds, stands on a
-- line of its own, as the 13th salary's does, so that its receipt reads 'Férias'. Those vacations are an indemnity,
-- free of income tax, so the line lowers no tax base.
INSERT INTO Evento (CodigoEvento, DescrEvento, TipoEvento, CodigoEstrut, CodigoProced, ReferEvento,
                    IncideINSS, IncideIRRF, IncideFGTS) VALUES
  (253, 'Pensão Judicial s/ Férias Rescisão', 3, '97.02.05', 0, 3, 0, 0, 0);
