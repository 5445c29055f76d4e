-- The holidays of an establishment from one date to another, one row for each day: the national ones, its state's
-- and its town's.
select Data, min(DescrFeriado) as DescrFeriado from VFeriadoEstab
where CodigoEmpresa = :pCodigoEmpresa and CodigoEstab = :pCodigoEstab
  and Data between :pDataInicial and :pDataFinal
group by Data
order by Data
