-- Every work schedule, with the days of its cycle in Total: 7 is a schedule of one week.
-- key: CodigoEscala
select E.CodigoEscala, E.DescrEscala, E.CargaHorMensal, E.CargaHorSemanal, E.CargaHorDiaria,
  (select count(*) from EscalaDetalhe D where D.CodigoEscala = E.CodigoEscala) as Total
from Escala E
order by E.CodigoEscala
