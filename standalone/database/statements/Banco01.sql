-- A bank's name.
select B.NomeBanco from Banco B where B.CodigoBanco = :pCodigoBanco
