-- What the income tax of a 13th salary that a monthly payslip pays (an intermittent call's, a termination's) took
-- off for dependants (5044), as the host's calculation of December's 13th stores it: the deduction per dependant of the
-- payment's table times the payslip's dependants, up to what the 13th's INSS and alimony leave of the 13th. On the 13th
-- only the legal deductions apply, so that the 13th less its INSS, alimony and this line is its income-tax base.
WITH Slip AS (
  SELECT C.CodigoEmpresa, C.CodigoPerCalculo, C.CodigoFuncContr, FP.DependIR,
         (SELECT R.DeducaoDependente FROM TabelaIRRF R WHERE R.DataInicial <= FP.DataPgtoFolha
          ORDER BY R.DataInicial DESC LIMIT 1) AS PerDependant,
         (SELECT total(L.ValorEvento * iif(E.CodigoEstrut GLOB '05.1[25].*', 1, -1))
          FROM CalculoEvento L JOIN Evento E USING (CodigoEvento)
          WHERE (L.CodigoEmpresa, L.CodigoPerCalculo, L.CodigoFuncContr) = (C.CodigoEmpresa, C.CodigoPerCalculo,
                                                                         C.CodigoFuncContr)
            AND (E.CodigoEstrut GLOB '05.1[25].*' OR E.CodigoEstrut IN ('98.02.04', '97.02.03'))) AS Room
  FROM CalculoEvento C
  JOIN PeriodoCalculo P USING (CodigoEmpresa, CodigoPerCalculo)
  JOIN FuncPerCalculo FP USING (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr)
  WHERE P.CodigoTipoCalc = 1 AND C.CodigoEvento = 914 AND FP.DependIR > 0)
INSERT INTO CalculoEvento (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEvento, ValorEvento, ReferEvento,
                           BaseEvento)
SELECT CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, 5044,
       min(round(DependIR * PerDependant, 2), max(0, round(Room, 2))), DependIR, 0
FROM Slip
WHERE min(round(DependIR * PerDependant, 2), max(0, round(Room, 2))) > 0;
