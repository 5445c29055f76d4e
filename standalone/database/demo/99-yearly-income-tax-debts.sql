-- The DARF debts of the income-tax calculation: the income tax withheld in each month of the year. It runs after the
-- host has calculated the 13th salary, so that every calculation of the year is stored, and after
-- 99-withheld-income-tax.sql, which dates the other companies' bills.

INSERT INTO DebitoFederal (CodigoEmpresa, CodigoEstab, CodigoImposto, VariacaoImposto, DataLctoCtr, DataFinal,
                           DataVencimento, ChaveOrigem, ValorDebito)
SELECT CodigoEmpresa, CodigoEstab, CodigoImposto, VariacaoImposto, DataLctoCtr, DataFinal, DataVencimento, ChaveOrigem,
       ValorDebito
FROM VDebitoIRRF;
