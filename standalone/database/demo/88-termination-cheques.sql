-- A leaver paid by cheque gets one for the net of the termination, issued on its day of payment, which names the
-- period of the payslip that the termination paid: that payslip takes the termination's net off again and pays
-- nothing itself (86-termination-taxes.sql). A supplement is paid by the payroll that carries it.
INSERT INTO Cheque (CodigoEmpresa, CodigoBanco, NumeroAgencia, NumeroConta, NumeroCheque, CodigoEstab, ClassifOrgan,
                    CodigoFuncContr, CodigoPerCalculo, DataEmissao, ValorCheque, Nominal)
SELECT R.CodigoEmpresa, A.CodigoBanco, A.NumeroAgencia, A.NumeroConta,
       860000 + row_number() OVER (PARTITION BY R.CodigoEmpresa ORDER BY R.DataPgtoResc, R.CodigoFuncContr),
       L.CodigoEstab, L.ClassifOrgan, R.CodigoFuncContr, R.CodigoPerCalculo, R.DataPgtoResc, E.ValorEvento,
       (SELECT NomeFunc FROM FuncPessoa WHERE CodigoFuncPessoa = F.CodigoFuncPessoa)
FROM Rescisao R
JOIN RescisaoEvento E USING (CodigoEmpresa, CodigoFuncContr, Complementar)
JOIN FuncContrato F USING (CodigoEmpresa, CodigoFuncContr)
JOIN FuncPerCalculo FP USING (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr)
JOIN FuncLocal L ON L.CodigoEmpresa = R.CodigoEmpresa AND L.CodigoFuncContr = R.CodigoFuncContr
                AND L.DataTransf = FP.DataLocal
JOIN ContaBancoEmpresa A ON A.CodigoEmpresa = R.CodigoEmpresa
WHERE R.Complementar = 1 AND E.CodigoEvento = 5020 AND E.ValorEvento > 0 AND F.ModoPgto = 2;
