-- The name of self-employed worker pCodigoTerc.
select NomeTerc as Nome from Terceiro where CodigoTerc = :pCodigoTerc
