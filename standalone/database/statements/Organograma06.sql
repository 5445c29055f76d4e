-- One organisational unit: in whose guide it is paid, and its GPS table.
select Central, ClassifOrganCentr, CodigoTabGPS from Organograma
where CodigoEmpresa = :CodigoEmpresa and CodigoEstab = :CodigoEstab and ClassifOrgan = :ClassifOrgan
