-- The first beneficiary of a pension is paid by deposit in an account of her own, every other one in cash.
UPDATE PensaoJud SET ModoPgto = 3, CodigoBanco = 901 + CodigoFuncContr % 2, NumeroAgencia = 1201 + CodigoFuncContr % 2,
  NumeroConta = printf('%d', 40000 + CodigoEmpresa * 1000 + CodigoFuncContr),
  DigitoConta = iif(CodigoFuncContr % 3 = 0, NULL, printf('%d', CodigoFuncContr % 10))
WHERE CodigoBenef = 1;
