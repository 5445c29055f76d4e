-- The holidays from one date to another. They hold for every company and establishment, whose codes the callers
-- give first.
select Data, DescrFeriado from Feriado
where coalesce(:pCodigoEmpresa, :pCodigoEstab, 0) = coalesce(:pCodigoEmpresa, :pCodigoEstab, 0)
  and Data between :pDataInicial and :pDataFinal
order by Data
