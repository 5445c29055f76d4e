-- The two latest leaves of an employee, the older first, as Afastamento16 gives them.
select * from (
  select A.DataAfast as afDataAfast, A.DataTermino as afDataTermino, A.CodigoSit as afCodigoSit,
    S.DescrSit as sitDescrSit, A.Seq as afSeq
  from Afastamento A
  left join Situacao S on S.CodigoSit = A.CodigoSit
  where A.CodigoEmpresa = :CodigoEmpresa and A.CodigoFuncContr = :CodigoFuncContr
  order by A.DataAfast desc, A.Seq desc
  limit 2
) order by afDataAfast, afSeq
