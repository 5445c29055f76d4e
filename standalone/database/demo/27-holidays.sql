-- The national holidays, on which no vacation begins and the time clock pays work at 100 %.
INSERT INTO Feriado (Data, DescrFeriado) VALUES
  ('2025-11-02', 'Finados'), ('2025-11-15', 'Proclamação da República'), ('2025-11-20', 'Consciência Negra'),
  ('2025-12-25', 'Natal'), ('2026-01-01', 'Confraternização Universal'), ('2026-02-16', 'Carnaval'),
  ('2026-02-17', 'Carnaval'), ('2026-04-03', 'Paixão de Cristo'), ('2026-04-21', 'Tiradentes'),
  ('2026-05-01', 'Dia do Trabalho'), ('2026-06-04', 'Corpus Christi'), ('2026-09-07', 'Independência do Brasil'),
  ('2026-10-12', 'Nossa Senhora Aparecida'), ('2026-11-02', 'Finados'), ('2026-11-15', 'Proclamação da República'),
  ('2026-11-20', 'Consciência Negra'), ('2026-12-25', 'Natal');
