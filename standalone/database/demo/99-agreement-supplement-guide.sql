-- The complementary payroll that pays the court ruling's supplement (88-agreement-supplement) is a document of a
-- court ruling (TipoDctoCompl 3) over April and May, complementing its month's payroll, and its INSS has a guide of its own in its month (TipoGPS 9),
-- by the same rules as a monthly payroll's: the employer's parts on its bases, the factory's at July's revenue factor.
UPDATE PeriodoCalculo AS C SET TipoDctoCompl = 3, CodigoPerCalcCompl = M.CodigoPerCalculo
FROM PeriodoCalculo M
WHERE C.CodigoTipoCalc = 7 AND C.CodigoSindDissidioEmp IS NOT NULL AND M.CodigoEmpresa = C.CodigoEmpresa
  AND M.Compet = C.Compet AND M.CodigoTipoCalc = 1;

INSERT INTO PeriodoCalculoOutInf (CodigoEmpresa, CodigoPerCalculo, PeriodoInicial, PeriodoFinal)
SELECT G.CodigoEmpresa, G.CodigoPerCalculo, min(D.Compet), date(max(D.Compet), '+1 month', '-1 day')
FROM PeriodoCalculo G
JOIN PeriodoCalculo D ON D.CodigoEmpresa = G.CodigoEmpresa AND D.CodigoPerCalculoAgrupador = G.CodigoPerCalculo
                     AND D.CodigoTipoCalc = 5
WHERE G.CodigoTipoCalc = 9 AND G.CodigoSindDissidioEmp IS NOT NULL
GROUP BY G.CodigoEmpresa, G.CodigoPerCalculo;

WITH Slip AS (
  SELECT C.CodigoEmpresa, C.CodigoPerCalculo, C.CodigoFuncContr, P.Compet, FL.CodigoEstab, FL.ClassifOrgan,
         FL.CodigoCentroCusto,
         total(C.BaseEvento) FILTER (WHERE C.CodigoEvento = 900) AS Base,
         total(C.ValorEvento) FILTER (WHERE C.CodigoEvento = 900) AS Inss,
         total(C.BaseEvento) FILTER (WHERE C.CodigoEvento = 904) AS Base13,
         total(C.ValorEvento) FILTER (WHERE C.CodigoEvento = 904) AS Inss13,
         total(C.BaseEvento) FILTER (WHERE C.CodigoEvento = 920) AS BaseFgts,
         total(C.ValorEvento) FILTER (WHERE C.CodigoEvento = 920) AS Fgts,
         total(C.BaseEvento) FILTER (WHERE C.CodigoEvento = 924) AS BaseFgts13,
         total(C.ValorEvento) FILTER (WHERE C.CodigoEvento = 924) AS Fgts13,
         (SELECT Kind FROM DemoEmployee W
          WHERE W.CodigoEmpresa = C.CodigoEmpresa AND W.CodigoFuncContr = C.CodigoFuncContr) = 'director' AS Director
  -- From the periods of the complementary payroll, whose lines alone are read.
  FROM PeriodoCalculo P
  CROSS JOIN CalculoEvento C USING (CodigoEmpresa, CodigoPerCalculo)
  CROSS JOIN FuncPerCalculo FP USING (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr)
  CROSS JOIN FuncLocal FL ON FL.CodigoEmpresa = C.CodigoEmpresa AND FL.CodigoFuncContr = C.CodigoFuncContr
                   AND FL.DataTransf = FP.DataLocal
  WHERE P.TipoDctoCompl = 3 AND C.CodigoEvento IN (900, 904, 920, 924)
  GROUP BY C.CodigoEmpresa, C.CodigoPerCalculo, C.CodigoFuncContr)
INSERT INTO ImpostoCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEstab, ClassifOrgan,
                            CodigoCentroCusto, BaseINSSFunc, BaseINSSEmp, ValorINSS, BaseINSS13Func, BaseINSS13Emp,
                            ValorINSS13, BaseFGTSNorm, ValorFGTSNorm, BaseFGTS13, ValorFGTS13, INSSDirAuton,
                            INSSParteEmp, INSSParteSAT, AcresFAP, INSSParteTerc)
SELECT CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEstab, ClassifOrgan, CodigoCentroCusto, Base, Base,
       Inss, Base13, Base13, Inss13, BaseFgts, Fgts, BaseFgts13, Fgts13,
       iif(Director, round((Base + Base13) * PercDirAuton / 100 * Share, 2), 0),
       iif(Director, 0, round((Base + Base13) * PercParteEmp / 100 * Share, 2)),
       iif(Director, 0, round((Base + Base13) * PercParteSAT / 100, 2)),
       iif(Director, 0, round((Base + Base13) * PercParteSAT * (PercAcrescFAP - 1) / 100, 2)),
       iif(Director, 0, round((Base + Base13) * PercParteTerc / 100, 2))
FROM Slip
CROSS JOIN GPS USING (CodigoEmpresa)
JOIN (SELECT E.CodigoEmpresa, M.Compet,
             iif(O.PorteEmp IN (10, 11), 1 - R.ReceitaBase / R.ReceitaTotal, 1) AS Share
      FROM Empresa E
      CROSS JOIN DemoMonth M
      JOIN CfgEmpresaPyxOpcao O ON O.CodigoEmpresa = E.CodigoEmpresa AND O.DataOpcao = (
        SELECT max(DataOpcao) FROM CfgEmpresaPyxOpcao
        WHERE CodigoEmpresa = E.CodigoEmpresa AND DataOpcao <= date(M.Compet, '+1 month', '-1 day'))
      LEFT JOIN ReceitaEmpresa R ON R.CodigoEmpresa = E.CodigoEmpresa AND R.Compet = M.Compet)
  USING (CodigoEmpresa, Compet);

INSERT INTO DebitoGPS (CodigoEmpresa, DataLctoCtr, CodigoEstab, TipoGPS, DataFinal, DataVencimento, ValorSegurado,
                       ValorEmpresa, ValorTerceiro, ValorDebito, ValorSalContribFunc, ValorSalContribDir, Terceiros,
                       ObservDebito)
SELECT I.CodigoEmpresa, P.Compet, I.CodigoEstab, 9, date(P.Compet, '+1 month', '-1 day'),
       (SELECT Due FROM DemoGpsDueDay WHERE Nominal = date(P.Compet, '+1 month', '+19 days')),
       round(sum(ValorINSS + ValorINSS13), 2),
       round(sum(INSSParteEmp + INSSParteSAT + AcresFAP + INSSDirAuton), 2), round(sum(INSSParteTerc), 2),
       round(sum(ValorINSS + ValorINSS13 + INSSParteEmp + INSSParteSAT + AcresFAP + INSSDirAuton + INSSParteTerc), 2),
       round(sum(iif(INSSDirAuton > 0, 0, BaseINSSEmp + BaseINSS13Emp)), 2),
       round(sum(iif(INSSDirAuton > 0, BaseINSSEmp + BaseINSS13Emp, 0)), 2),
       (SELECT PercParteTerc FROM GPS WHERE CodigoEmpresa = I.CodigoEmpresa),
       (SELECT DescrSindDissidio FROM SindDissidio WHERE CodigoSindDissidio = P.CodigoSindDissidioEmp)
FROM ImpostoCalculo I
JOIN PeriodoCalculo P USING (CodigoEmpresa, CodigoPerCalculo)
WHERE P.TipoDctoCompl = 3
GROUP BY I.CodigoEmpresa, P.Compet, I.CodigoEstab, P.CodigoSindDissidioEmp;
