-- A worker re-employed in the latest month who drew unemployment insurance until the day before: the CAGED return
-- marks the admission.
INSERT INTO SeguroDesemprego (CodigoFuncPessoa, DataInicial, DataFinal)
SELECT C.CodigoFuncPessoa, date(C.DataAdm, '-4 months'), date(C.DataAdm, '-1 day')
FROM FuncContrato C
WHERE C.CodigoEmpresa = 1 AND C.CodigoFuncContr = 5;
