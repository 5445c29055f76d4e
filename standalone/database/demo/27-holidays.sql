-- The national holidays, on which no vacation begins and the time clock pays work at 100 %: those of 2025, 2026 and
-- 2027, since vacations are asked for, booked and paid before and after the payroll's months.
INSERT INTO Feriado (Data, DescrFeriado) VALUES
  ('2025-01-01', 'Confraternização Universal'), ('2025-03-03', 'Carnaval'), ('2025-03-04', 'Carnaval'),
  ('2025-04-18', 'Paixão de Cristo'), ('2025-04-21', 'Tiradentes'), ('2025-05-01', 'Dia do Trabalho'),
  ('2025-06-19', 'Corpus Christi'), ('2025-09-07', 'Independência do Brasil'),
  ('2025-10-12', 'Nossa Senhora Aparecida'),
  ('2025-11-02', 'Finados'), ('2025-11-15', 'Proclamação da República'), ('2025-11-20', 'Consciência Negra'),
  ('2025-12-25', 'Natal'), ('2026-01-01', 'Confraternização Universal'), ('2026-02-16', 'Carnaval'),
  ('2026-02-17', 'Carnaval'), ('2026-04-03', 'Paixão de Cristo'), ('2026-04-21', 'Tiradentes'),
  ('2026-05-01', 'Dia do Trabalho'), ('2026-06-04', 'Corpus Christi'), ('2026-09-07', 'Independência do Brasil'),
  ('2026-10-12', 'Nossa Senhora Aparecida'), ('2026-11-02', 'Finados'), ('2026-11-15', 'Proclamação da República'),
  ('2026-11-20', 'Consciência Negra'), ('2026-12-25', 'Natal'),
  ('2027-01-01', 'Confraternização Universal'), ('2027-02-08', 'Carnaval'), ('2027-02-09', 'Carnaval'),
  ('2027-03-26', 'Paixão de Cristo'), ('2027-04-21', 'Tiradentes'), ('2027-05-01', 'Dia do Trabalho'),
  ('2027-05-27', 'Corpus Christi'), ('2027-09-07', 'Independência do Brasil'),
  ('2027-10-12', 'Nossa Senhora Aparecida'), ('2027-11-02', 'Finados'), ('2027-11-15', 'Proclamação da República'),
  ('2027-11-20', 'Consciência Negra'), ('2027-12-25', 'Natal');
