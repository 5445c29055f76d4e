-- A bonus of five days off after every fourth vacation, from the return to work, paid at the vacation's salary base.
INSERT INTO Vale (CodigoEmpresa, CodigoFuncContr, DataVale, Seq, ValorBruto, ValorLiquido, NumeroParcela, DataInicial,
                  DataInicialFerias, SeqReciboFerias)
SELECT R.CodigoEmpresa, R.CodigoFuncContr, R.DataRetornoFerias, 1, round(E.ValorEvento / 30 * 5, 2),
       round(E.ValorEvento / 30 * 5, 2), 5, R.DataInicial, R.DataInicialFerias, R.SeqReciboFerias
FROM ReciboFerias R
JOIN FeriasEvento E USING (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, SeqReciboFerias)
WHERE R.SeqReciboFerias = 1 AND E.CodigoEvento = 5002 AND R.DataRetornoFerias IS NOT NULL AND R.CodigoFuncContr % 4 = 1;
