-- Court-ordered pensions: a percentage of the pay and, for every other payer, a fixed amount as well. They are
-- input of the vacation and termination calculations, which run after 51-vacation-and-termination-input.sql. A
-- beneficiary bears the payer's family name and a given name of its own: the next one where the first would be the
-- payer's.

WITH Beneficiary(CodigoBenef, TipoPgto, PercValor) AS (VALUES (1, 1, 15), (2, 2, 250))
INSERT INTO PensaoJud (CodigoEmpresa, CodigoFuncContr, CodigoBenef, NomeBenef, TipoPgto, PercValor, DataNasc,
                       Parentesco)
SELECT CodigoEmpresa, CodigoFuncContr, CodigoBenef,
       iif(First.Word = substr(NomeFunc, 1, instr(NomeFunc, ' ') - 1), Next.Word, First.Word)
         || substr(NomeFunc, instr(NomeFunc, ' ')), TipoPgto, PercValor,
       date('2014-03-01', (N * 43 % 700 + CodigoBenef * 800) || ' days'), 1
FROM DemoEmployee
JOIN FuncPessoa ON CodigoFuncPessoa = N
JOIN Beneficiary ON CodigoBenef = 1 OR N % 4 = 1
JOIN DemoWord First ON First.List = 'given ' || CodigoBenef AND First.Number = (N + 11) % 19
JOIN DemoWord Next ON Next.List = First.List AND Next.Number = (N + 12) % 19
WHERE instr(Traits, 'pension');
