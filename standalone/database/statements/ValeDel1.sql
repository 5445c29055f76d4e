-- Deletes the advances of a vacation receipt: company, contract, accrual start, vacation start, receipt sequence.
delete from Vale
where CodigoEmpresa = :CodigoEmpresa and CodigoFuncContr = :CodigoFuncContr and DataInicial = :DataInicial
  and DataInicialFerias = :DataInicialFerias and SeqReciboFerias = :SeqReciboFerias
