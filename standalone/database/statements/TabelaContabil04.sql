-- The name of accounting table pCodigoTabCtb of group pCodigoGrupoTabelaContabil.
select DescrTabCtb as Nome from TabelaContabil
where CodigoGrupoTabelaContabil = :pCodigoGrupoTabelaContabil and CodigoTabCtb = :pCodigoTabCtb
