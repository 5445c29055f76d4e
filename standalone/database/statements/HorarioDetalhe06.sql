-- Each timetable of a schedule, with the number of its last working stretch: null for a day without work.
select E.CodigoHorario, max(H.Seq) as MaxSeq
from EscalaDetalhe E
left join HorarioDetalhe H on H.CodigoHorario = E.CodigoHorario
where E.CodigoEscala = :pCodigoEscala
group by E.CodigoHorario
