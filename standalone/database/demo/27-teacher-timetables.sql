-- The teachers' timetables: each weekday's lessons take a timetable as long as the day's share of the weekly load,
-- in the morning for day lessons and in the evening for the night ones.
INSERT INTO Horario (CodigoHorario, DescrHorario, TipoHorario) VALUES
  (8, 'Aulas 08:00-11:00', 1), (9, 'Aulas 08:00-12:00', 1), (10, 'Aulas 19:00-20:00', 1);
INSERT INTO HorarioDetalhe (CodigoHorario, Seq, HoraEntrada, HoraSaida, NumeroHoras) VALUES
  (8, 1, 480, 660, 180), (9, 1, 480, 720, 240), (10, 1, 1140, 1200, 60);
UPDATE FuncEscalaProfDet
SET CodigoHorario = CASE WHEN QtdeHoraNoturna = 60 AND QtdeHoraDiurna = 0 THEN 10
                         WHEN QtdeHoraDiurna = 180 AND QtdeHoraNoturna = 0 THEN 8
                         WHEN QtdeHoraDiurna = 240 AND QtdeHoraNoturna = 0 THEN 9 END;
