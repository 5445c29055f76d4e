-- Court-ordered pensions: a percentage of the month's salary and, for every other payer, a fixed amount as well.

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

INSERT INTO CalculoPensao (CodigoEmpresa, CodigoFuncContr, CodigoPerCalculo, CodigoBenef, ValorPensao, DataPgto)
SELECT CodigoEmpresa, CodigoFuncContr, CodigoPerCalculo, CodigoBenef,
       iif(TipoPgto = 1, round(Salary * PercValor / 100, 2), PercValor), PayDay
FROM PensaoJud
JOIN DemoPayslip USING (CodigoEmpresa, CodigoFuncContr)
JOIN DemoMonth USING (Month);

INSERT INTO DemoLine (Payslip, CodigoEvento, Valor)
SELECT Payslip, 250, round(sum(ValorPensao), 2)
FROM CalculoPensao
JOIN DemoPayslip USING (CodigoEmpresa, CodigoFuncContr, CodigoPerCalculo)
GROUP BY Payslip;
