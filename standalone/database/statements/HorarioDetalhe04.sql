-- When one working stretch of a timetable ends.
select HoraSaida from HorarioDetalhe where CodigoHorario = :pCodigoHorario and Seq = :pSeq
