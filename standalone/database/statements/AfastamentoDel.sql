-- Deletes one absence: company, contract, its first day, its sequence and its situation.
delete from Afastamento
where CodigoEmpresa = :CodigoEmpresa and CodigoFuncContr = :CodigoFuncContr and DataAfast = :DataAfast
  and Seq = :Seq and CodigoSit = :CodigoSit
