-- The rates of a company's GPS table in force on the date.
select * from GPS
where CodigoEmpresa = :CodigoEmpresa and CodigoTabGPS = :CodigoTabGPS and DataInicial <= :DataInicial
order by DataInicial desc
limit 1
