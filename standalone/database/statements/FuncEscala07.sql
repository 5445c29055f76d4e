-- The week of an employee's current work schedule: a row for each stretch of each day of its cycle, or one without
-- hours for a day without work. edData is a date of that weekday, in the week of 31/12/2023 to 06/01/2024.
select date('2023-12-31', (coalesce(ED.DiaSemana, ED.Seq % 7 + 1) - 1) || ' days') as edData, ED.Seq as edSeq, H.TipoHorario as horTipoHorario,
  HD.HoraEntrada as hdHoraEntrada, HD.HoraSaida as hdHoraSaida, HD.NumeroHoras as hdNumeroHoras
from FuncEscala FE
join EscalaDetalhe ED on ED.CodigoEscala = FE.CodigoEscala
left join Horario H on H.CodigoHorario = ED.CodigoHorario
left join HorarioDetalhe HD on HD.CodigoHorario = ED.CodigoHorario
where FE.CodigoEmpresa = :CodigoEmpresa and FE.CodigoFuncContr = :CodigoFuncContr
  and FE.DataInicial = (select max(DataInicial) from FuncEscala
    where CodigoEmpresa = FE.CodigoEmpresa and CodigoFuncContr = FE.CodigoFuncContr)
order by ED.Seq, HD.Seq
