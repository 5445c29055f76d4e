-- The employer's taxes that the guides of a payroll pay, each with its service taker and the unit that pays for its
-- own. Guides pay all the month's periods of a type, and those of the 13th salary all the year's.
select I.CodigoFuncContr, C.CodigoTipoContr, coalesce(K.TipoContr in ('04', '08'), 0) as Diretor, I.CodigoEstab,
  I.CodigoOutEmp as CodigoTomador, iif(O.Central = 2, O.ClassifOrganCentr, I.ClassifOrgan) as ClassifOrgan,
  I.INSSEntFinanc, I.INSSParteSAT, I.AcresFAP, I.AcresSAT, I.INSSDirAuton
from PeriodoCalculo P
cross join ImpostoCalculo I on I.CodigoEmpresa = P.CodigoEmpresa and I.CodigoPerCalculo = P.CodigoPerCalculo
left join FuncContrato C on C.CodigoEmpresa = I.CodigoEmpresa and C.CodigoFuncContr = I.CodigoFuncContr
left join TipoContrato K on K.CodigoTipoContr = C.CodigoTipoContr
left join Organograma O
  on O.CodigoEmpresa = I.CodigoEmpresa and O.CodigoEstab = I.CodigoEstab and O.ClassifOrgan = I.ClassifOrgan
where P.CodigoEmpresa = :pCodigoEmpresa and I.ComProcesso = 1
  and iif(:pCodigoTipoCalc in (21, 23),
    P.CodigoTipoCalc in (21, 23) and extract(year from P.Compet) = extract(year from :pCompet),
    P.CodigoTipoCalc = :pCodigoTipoCalc and P.Compet = :pCompet)
