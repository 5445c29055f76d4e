-- The names of a bank and of one of its agencies; no row when the bank is unknown.
select B.NomeBanco, A.NomeAgencia
from Banco B
left join Agencia A on A.CodigoBanco = B.CodigoBanco and A.NumeroAgencia = :pNumeroAgencia
where B.CodigoBanco = :pCodigoBanco
