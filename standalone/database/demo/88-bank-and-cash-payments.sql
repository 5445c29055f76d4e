-- How the net pay of the finished payslips reaches the employees: each company's paying account, the accounts of the
-- self-employed workers, the notes and coins of cash pay, and a cheque of the company's account for each payslip of an
-- employee paid by cheque, of its net pay, issued on the day of payment and payable to the employee's civil name, which
-- a social name does not replace.

INSERT INTO Cedula (ValorCedula) VALUES
  (200), (100), (50), (20), (10), (5), (2), (1), (0.5), (0.25), (0.1), (0.05), (0.01);

INSERT INTO ContaBancoEmpresa (CodigoEmpresa, CodigoBanco, NumeroAgencia, NumeroConta, DigitoConta, CodigoConvenio)
SELECT CodigoEmpresa, 901 + (CodigoEmpresa = 2), 1201 + (CodigoEmpresa = 3), 70000 + CodigoEmpresa * 111,
       CodigoEmpresa + 2, 'SAL' || printf('%05d', CodigoEmpresa * 4321)
FROM Empresa;

UPDATE Terceiro SET CodigoBanco = 901 + CodigoTerc % 2, NumeroAgencia = 1201 + CodigoTerc / 2 % 2,
  NumeroConta = 300000 + CodigoTerc * 4567, DigitoConta = CodigoTerc % 10, TipoConta = 1;

INSERT INTO Cheque (CodigoEmpresa, CodigoBanco, NumeroAgencia, NumeroConta, NumeroCheque, CodigoEstab, ClassifOrgan,
                    CodigoFuncContr, CodigoPerCalculo, DataEmissao, ValorCheque, Nominal)
SELECT C.CodigoEmpresa, A.CodigoBanco, A.NumeroAgencia, A.NumeroConta,
       850000 + row_number() OVER (PARTITION BY C.CodigoEmpresa ORDER BY P.Compet, C.CodigoFuncContr),
       L.CodigoEstab, L.ClassifOrgan, C.CodigoFuncContr, C.CodigoPerCalculo, coalesce(FP.DataPgtoFolha, P.DataPgto), C.ValorEvento,
       (SELECT NomeFunc FROM FuncPessoa WHERE CodigoFuncPessoa = F.CodigoFuncPessoa)
FROM CalculoEvento C INDEXED BY CalculoEventoPorEvento
JOIN PeriodoCalculo P USING (CodigoEmpresa, CodigoPerCalculo)
JOIN FuncContrato F USING (CodigoEmpresa, CodigoFuncContr)
JOIN FuncPerCalculo FP USING (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr)
JOIN FuncLocal L ON L.CodigoEmpresa = C.CodigoEmpresa AND L.CodigoFuncContr = C.CodigoFuncContr
                AND L.DataTransf = FP.DataLocal
JOIN ContaBancoEmpresa A ON A.CodigoEmpresa = C.CodigoEmpresa
WHERE P.CodigoTipoCalc = 1 AND C.CodigoEvento = 5020 AND C.ValorEvento > 0 AND F.ModoPgto = 2
  AND (C.CodigoEmpresa, C.CodigoPerCalculo) IN (SELECT CodigoEmpresa, CodigoPerCalculo FROM PeriodoCalculo
                                                WHERE CodigoTipoCalc = 1);
