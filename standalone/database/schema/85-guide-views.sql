-- What falls in each social-security guide. TomadorDaGuia is the service taker in whose own guide a row is paid, and
-- null for a row that is paid in the guide of its establishment or unit.

-- The service takers that have a guide of their own.
CREATE VIEW VTomadorComGuia AS
SELECT CodigoEmpresa, CodigoOutEmp FROM OutraEmpEmp WHERE PossuiGPS = 1;

-- The shares of calculated events that are paid in a service taker's guide.
CREATE VIEW VRateioComGuia AS
SELECT R.* FROM VTomadorComGuia T CROSS JOIN CalculoRateio R USING (CodigoEmpresa, CodigoOutEmp);

-- The events allocated to each service taker.
CREATE VIEW VGuiaEventoRateado AS
SELECT F.CodigoEmpresa, F.CodigoFuncContr, R.CodigoEvento, F.CodigoPerCalculo, F.CodigoEstab, F.ClassifOrgan,
  F.NomeFunc, F.TipoContr, F.TipoSalario, E.TipoEvento, E.DescrEvento, E.CodigoProced, E.CodigoEstrut,
  E.ReferEvento AS TipoReferEvento, R.ValorEvento, R.ReferEvento, R.BaseEvento, R.CodigoOutEmp
FROM VFuncionarioCalculo F
CROSS JOIN CalculoRateio R USING (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr)
CROSS JOIN Evento E USING (CodigoEvento)
WHERE R.CodigoOutEmp IS NOT NULL;

-- The calculated events, less what is paid in a service taker's guide. A reference that is no length of time is never
-- shared out, nor is the base of a total.
CREATE VIEW VGuiaEventoProprio AS
SELECT F.CodigoEmpresa, F.CodigoFuncContr, C.CodigoEvento, F.CodigoPerCalculo, F.CodigoEstab, F.ClassifOrgan,
  F.NomeFunc, F.TipoContr, F.TipoSalario, E.TipoEvento, E.DescrEvento, E.CodigoProced, E.CodigoEstrut,
  E.ReferEvento AS TipoReferEvento,
  iif(T.CodigoOutEmp IS NULL, C.ValorEvento, (
    SELECT round(C.ValorEvento - total(ValorEvento), 2) FROM VRateioComGuia
    WHERE (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEvento)
      = (C.CodigoEmpresa, C.CodigoPerCalculo, C.CodigoFuncContr, C.CodigoEvento))) AS ValorEvento,
  iif(T.CodigoOutEmp IS NULL OR E.ReferEvento NOT IN (1, 2), C.ReferEvento, (
    SELECT C.ReferEvento - total(ReferEvento) FROM VRateioComGuia
    WHERE (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEvento)
      = (C.CodigoEmpresa, C.CodigoPerCalculo, C.CodigoFuncContr, C.CodigoEvento))) AS ReferEvento,
  iif(T.CodigoOutEmp IS NULL OR C.CodigoEvento >= 5000, C.BaseEvento, (
    SELECT round(C.BaseEvento - total(BaseEvento), 2) FROM VRateioComGuia
    WHERE (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEvento)
      = (C.CodigoEmpresa, C.CodigoPerCalculo, C.CodigoFuncContr, C.CodigoEvento))) AS BaseEvento
FROM VFuncionarioCalculo F
-- Any one taker of the contract: it spares the others the three sums.
LEFT JOIN OutraEmpresa T ON T.CodigoOutEmp = (
  SELECT CodigoOutEmp FROM VRateioComGuia
  WHERE CodigoEmpresa = F.CodigoEmpresa AND CodigoPerCalculo = F.CodigoPerCalculo
    AND CodigoFuncContr = F.CodigoFuncContr)
CROSS JOIN CalculoEvento C USING (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr)
CROSS JOIN Evento E USING (CodigoEvento);

-- The taxes due on a calculated contract. Reports read the first 19 columns by position. FGTS is not told apart by
-- the guide that collects it, nor PIS by the kind of pay, so the columns for GRRF and for the 13th salary's PIS are
-- null.
CREATE VIEW VGuiaImposto AS
SELECT BaseFGTSNorm, BaseFGTS13, BasePIS, NULL AS BasePIS13, BaseINSSEmp, BaseINSS13Emp, BaseINSSFunc, BaseINSS13Func,
  ValorFGTS13, ValorFGTSNorm, ValorPIS, NULL AS ValorPIS13, NULL AS ValorGRRFNorm, NULL AS ValorGRRF13,
  INSSDirAuton, INSSEntFinanc, INSSParteSAT + AcresFAP AS INSSParteSATComFAP, AcresSAT, AcresFAP,
  I.CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, ClassifOrgan, T.CodigoOutEmp AS TomadorDaGuia
FROM ImpostoCalculo I
LEFT JOIN VTomadorComGuia T ON T.CodigoEmpresa = I.CodigoEmpresa AND T.CodigoOutEmp = I.CodigoOutEmp
WHERE ComProcesso = 1;

-- Payments to self-employed workers.
CREATE VIEW VGuiaAutonomo AS
SELECT P.*, T.CodigoOutEmp AS TomadorDaGuia, W.NomeTerc, CA.DescrCargo, CA.CBO, TC.DescrTipoContr
FROM VTerceiroPgto P
LEFT JOIN Terceiro W ON W.CodigoTerc = P.CodigoTerc
LEFT JOIN Cargo CA ON CA.CodigoCargo = W.CodigoCargo
LEFT JOIN TipoContrato TC ON TC.CodigoTipoContr = W.CodigoTipoContr
LEFT JOIN VTomadorComGuia T ON T.CodigoEmpresa = P.CodigoEmpresa AND T.CodigoOutEmp = P.CodigoOutEmp;

-- Payments to other companies. One that names no guide falls in that of the company paid, if it has one.
CREATE VIEW VGuiaOutraEmpresa AS
SELECT P.CodigoEmpresa, P.CodigoEstab, P.Compet, P.ClassifOrgan, T.CodigoOutEmp AS TomadorDaGuia,
  P.CodigoOutEmp, O.NomeOutEmp, P.Seq, P.NumeroDcto, S.BaseGPS, S.GPSValor, P.GPSOrigem
FROM OutraEmpPgto P
JOIN OutraEmpPgtoServico S USING (CodigoEmpresa, CodigoOutEmp, Compet, Seq)
JOIN OutraEmpresa O ON O.CodigoOutEmp = P.CodigoOutEmp
LEFT JOIN VTomadorComGuia T
  ON T.CodigoEmpresa = P.CodigoEmpresa AND T.CodigoOutEmp = coalesce(P.CodigoOutEmpGPS, P.CodigoOutEmp);

-- Invoices issued.
CREATE VIEW VGuiaNota AS
SELECT R.CodigoEmpresa, R.CodigoEstab, R.Compet, R.ClassifOrgan, T.CodigoOutEmp AS TomadorDaGuia,
  R.CodigoOutEmp, O.NomeOutEmp, R.Seq, S.ValorRcto, S.RetencGPS, R.NotaFiscal, R.GPSOrigem
FROM Recebimento R
JOIN RecebimentoServico S USING (CodigoEmpresa, CodigoEstab, Compet, Seq)
LEFT JOIN OutraEmpresa O ON O.CodigoOutEmp = R.CodigoOutEmp
LEFT JOIN VTomadorComGuia T ON T.CodigoEmpresa = R.CodigoEmpresa AND T.CodigoOutEmp = R.CodigoOutEmp;
