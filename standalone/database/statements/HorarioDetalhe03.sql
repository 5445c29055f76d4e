-- Each timetable of a schedule, with the number of its first working stretch: null for a day without work.
select E.CodigoHorario, min(H.Seq) as MinSeq
from EscalaDetalhe E
left join HorarioDetalhe H on H.CodigoHorario = E.CodigoHorario
where E.CodigoEscala = :pCodigoEscala
group by E.CodigoHorario
