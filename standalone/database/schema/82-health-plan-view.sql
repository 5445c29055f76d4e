-- Every health-plan charge with its operator and beneficiary, and the first and last day of what it was charged in:
-- a vacation, a period, a termination or a call.
CREATE VIEW VCobrancaPlanoSaude AS
SELECT
  C.*,
  O.NomeOutEmp,
  iif(coalesce(C.CodigoDepend, 0) = 0, 1, 2) AS TipoBeneficiario,  -- 1 holder (no dependant, or 0), 2 dependant
  coalesce(D.NomeDepend, P.NomeFunc) AS NomeBenef,
  RF.DataFinalFerias,
  RF.DataAbono,
  RF.DiasFerias,
  RF.DiasAbono,
  coalesce(C.DataInicialFerias, PC.DataInicialFolha, R.DataResc, V.DataInicial) AS PrimeiroDia,
  coalesce(RF.DataFinalFerias, PC.DataFinalFolha, R.DataResc, V.DataFinal) AS UltimoDia
FROM CalculoFuncPlanoSaude C
LEFT JOIN ReciboFerias RF ON RF.CodigoEmpresa = C.CodigoEmpresa AND RF.CodigoFuncContr = C.CodigoFuncContr
  AND RF.DataInicialFerias = C.DataInicialFerias AND RF.SeqReciboFerias = coalesce(C.SeqReciboFerias, 1)
  AND RF.DataInicial = coalesce(C.DataInicial, RF.DataInicial)
LEFT JOIN PeriodoCalculo PC ON PC.CodigoEmpresa = C.CodigoEmpresa AND PC.CodigoPerCalculo = C.CodigoPerCalculo
LEFT JOIN Rescisao R
  ON R.CodigoEmpresa = C.CodigoEmpresa AND R.CodigoFuncContr = C.CodigoFuncContr AND R.Complementar = C.Complementar
LEFT JOIN Convocacao V ON V.CodigoEmpresa = C.CodigoEmpresa AND V.CodigoConvocacao = C.CodigoConvocacao
LEFT JOIN OutraEmpresa O ON O.CodigoOutEmp = C.CodigoOutEmp
LEFT JOIN FuncContrato F ON F.CodigoEmpresa = C.CodigoEmpresa AND F.CodigoFuncContr = C.CodigoFuncContr
LEFT JOIN FuncPessoa P ON P.CodigoFuncPessoa = F.CodigoFuncPessoa
LEFT JOIN Dependente D
  ON D.CodigoEmpresa = C.CodigoEmpresa AND D.CodigoFuncContr = C.CodigoFuncContr AND D.CodigoDepend = C.CodigoDepend;
