-- Court-ordered pensions: a percentage of the pay and, for every other payer, a fixed amount as well. They are
-- input of the vacation and termination calculations, which run after 51-vacation-and-termination-input.sql.

WITH Beneficiary(CodigoBenef, TipoPgto, PercValor) AS (VALUES (1, 1, 15), (2, 2, 250))
INSERT INTO PensaoJud (CodigoEmpresa, CodigoFuncContr, CodigoBenef, NomeBenef, TipoPgto, PercValor, DataNasc,
                       Parentesco)
SELECT CodigoEmpresa, CodigoFuncContr, CodigoBenef, Word || substr(NomeFunc, instr(NomeFunc, ' ')), TipoPgto, PercValor,
       date('2014-03-01', (N * 43 % 700 + CodigoBenef * 800) || ' days'), 1
FROM DemoEmployee
JOIN FuncPessoa ON CodigoFuncPessoa = N
JOIN Beneficiary ON CodigoBenef = 1 OR N % 4 = 1
JOIN DemoWord ON List = 'given ' || CodigoBenef AND Number = (N + 11) % 19
WHERE instr(Traits, 'pension');
