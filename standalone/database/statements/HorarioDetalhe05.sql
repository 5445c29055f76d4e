-- When one working stretch of a timetable starts.
select HoraEntrada as HoraEntra from HorarioDetalhe where CodigoHorario = :pCodigoHorario and Seq = :pSeq
