-- An employee paid by cheque gets one for each payment of their own as well: a 13th salary's advance and final
-- payslip, on its day of payment, and a vacation, on the day its receipt is paid, for the net of its first receipt and
-- of a third paid apart (the later sequences of a vacation paid in instalments are shares of the first). A vacation's
-- cheque names no period. The cheques of the company's account then follow the order in which they were issued.
INSERT INTO Cheque (CodigoEmpresa, CodigoBanco, NumeroAgencia, NumeroConta, NumeroCheque, CodigoEstab, ClassifOrgan,
                    CodigoFuncContr, CodigoPerCalculo, DataEmissao, ValorCheque, Nominal)
SELECT C.CodigoEmpresa, A.CodigoBanco, A.NumeroAgencia, A.NumeroConta,
       1950000 + row_number() OVER (PARTITION BY C.CodigoEmpresa ORDER BY P.CodigoPerCalculo, C.CodigoFuncContr),
       L.CodigoEstab, L.ClassifOrgan, C.CodigoFuncContr, C.CodigoPerCalculo, coalesce(FP.DataPgtoFolha, P.DataPgto),
       C.ValorEvento, (SELECT NomeFunc FROM FuncPessoa WHERE CodigoFuncPessoa = F.CodigoFuncPessoa)
FROM CalculoEvento C
JOIN PeriodoCalculo P USING (CodigoEmpresa, CodigoPerCalculo)
JOIN FuncContrato F USING (CodigoEmpresa, CodigoFuncContr)
JOIN FuncPerCalculo FP USING (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr)
JOIN FuncLocal L ON L.CodigoEmpresa = C.CodigoEmpresa AND L.CodigoFuncContr = C.CodigoFuncContr
                AND L.DataTransf = FP.DataLocal
JOIN ContaBancoEmpresa A ON A.CodigoEmpresa = C.CodigoEmpresa
WHERE P.CodigoTipoCalc IN (20, 21) AND C.CodigoEvento = 5020 AND C.ValorEvento > 0 AND F.ModoPgto = 2;

INSERT INTO Cheque (CodigoEmpresa, CodigoBanco, NumeroAgencia, NumeroConta, NumeroCheque, CodigoEstab, ClassifOrgan,
                    CodigoFuncContr, CodigoPerCalculo, DataEmissao, ValorCheque, Nominal)
SELECT R.CodigoEmpresa, A.CodigoBanco, A.NumeroAgencia, A.NumeroConta,
       1960000 + row_number() OVER (PARTITION BY R.CodigoEmpresa
                                    ORDER BY R.DataPgto, R.CodigoFuncContr, R.SeqReciboFerias),
       L.CodigoEstab, L.ClassifOrgan, R.CodigoFuncContr, NULL, R.DataPgto, E.ValorEvento,
       (SELECT NomeFunc FROM FuncPessoa WHERE CodigoFuncPessoa = F.CodigoFuncPessoa)
FROM ReciboFerias R
JOIN FeriasEvento E USING (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, SeqReciboFerias)
JOIN FuncContrato F USING (CodigoEmpresa, CodigoFuncContr)
JOIN FuncLocal L ON L.CodigoEmpresa = R.CodigoEmpresa AND L.CodigoFuncContr = R.CodigoFuncContr
  AND L.DataTransf = (SELECT max(DataTransf) FROM FuncLocal
                      WHERE CodigoEmpresa = R.CodigoEmpresa AND CodigoFuncContr = R.CodigoFuncContr
                        AND DataTransf <= max(R.DataPgto, F.DataAdm))
JOIN ContaBancoEmpresa A ON A.CodigoEmpresa = R.CodigoEmpresa
WHERE E.CodigoEvento = 5020 AND E.ValorEvento > 0 AND F.ModoPgto = 2
  AND (R.SeqReciboFerias = 1 OR EXISTS (
    SELECT 1 FROM ReciboFerias First WHERE First.CodigoEmpresa = R.CodigoEmpresa
      AND First.CodigoFuncContr = R.CodigoFuncContr AND First.DataInicial = R.DataInicial
      AND First.DataInicialFerias = R.DataInicialFerias AND First.SeqReciboFerias = 1 AND First.PagaUmTerco = 0));

-- The payslips' cheques (850001 on) and these in the order of their issue; a termination's have a book of their own.
UPDATE Cheque SET NumeroCheque = NumeroCheque + 1000000 WHERE NumeroCheque BETWEEN 850000 AND 859999;
WITH Issued AS (
  SELECT CodigoEmpresa, CodigoBanco, NumeroAgencia, NumeroConta, NumeroCheque,
         850000 + row_number() OVER (PARTITION BY CodigoEmpresa, CodigoBanco, NumeroAgencia, NumeroConta
                                     ORDER BY DataEmissao, NumeroCheque >= 1950000, CodigoFuncContr,
                                              NumeroCheque) AS Numero
  FROM Cheque WHERE NumeroCheque >= 1850000)
UPDATE Cheque AS C SET NumeroCheque = I.Numero
FROM Issued I
WHERE I.CodigoEmpresa = C.CodigoEmpresa AND I.CodigoBanco = C.CodigoBanco AND I.NumeroAgencia = C.NumeroAgencia
  AND I.NumeroConta = C.NumeroConta AND I.NumeroCheque = C.NumeroCheque;
