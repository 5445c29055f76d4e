-- Finished payslips split by service taker and by lesson type.
-- A part runs from the fraction Lower to the fraction Upper of each amount. Rounding both ends, and not the part,
-- makes the parts add up to the amount.

CREATE TEMP TABLE DemoTakerShare AS
SELECT Payslip, CodigoOutEmp, (sum(PercRateio) OVER Running - PercRateio) / 100 AS Lower,
       sum(PercRateio) OVER Running / 100 AS Upper
FROM FuncOutraEmp
JOIN DemoPayslip USING (CodigoEmpresa, CodigoFuncContr)
WINDOW Running AS (PARTITION BY Payslip ORDER BY CodigoOutEmp);

-- The service takers' shares of each line, which the employer's taxes and the INSS bases read, with the columns and
-- key of CalculoRateio, which nothing else reads: 95-allocation-shares.sql stores them there, with their totals, as its
-- first rows, beside the scripts that follow. The key serves the lookups by contract; the table's second index would
-- only slow the writing.
CREATE TEMP TABLE DemoTakerPart (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoPerCalculo INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  CodigoOutEmp INTEGER,
  CodigoEvento INTEGER NOT NULL,
  ValorEvento REAL DEFAULT 0,
  ReferEvento REAL DEFAULT 0,
  BaseEvento REAL DEFAULT 0,
  CodigoCentroCusto INTEGER,
  CodigoProfTipoAula INTEGER,
  PRIMARY KEY (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoOutEmp, CodigoCentroCusto, CodigoProfTipoAula,
               CodigoEvento)
);

-- Only references in minutes or days are split; a rate or a count stays whole. A company that allocates its whole
-- payroll (95-allocation-keys.sql) gives the shares the cost centre of the workplace.
INSERT INTO DemoTakerPart (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoOutEmp, CodigoEvento, ValorEvento,
                           ReferEvento, BaseEvento, CodigoCentroCusto)
SELECT CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoOutEmp, CodigoEvento,
       round(round(Valor * Upper, 2) - round(Valor * Lower, 2), 2),
       iif(Evento.ReferEvento IN (1, 2), round(Refer * Upper) - round(Refer * Lower), Refer),
       round(round(Base * Upper, 2) - round(Base * Lower, 2), 2),
       CASE WHEN EXISTS (SELECT 1 FROM CfgEmpresaPyx G WHERE G.CodigoEmpresa = DemoPayslip.CodigoEmpresa
                         AND (G.UtilRateio = 1 OR G.UtilCalcProf = 1)) THEN DemoPayslip.CodigoCentroCusto END
FROM DemoTakerShare
CROSS JOIN DemoPayslip USING (Payslip)
CROSS JOIN DemoLine USING (Payslip)
CROSS JOIN Evento USING (CodigoEvento)
WHERE CodigoEvento < 5020;

-- The lessons line has each type's own minutes and rate; every other line is split as the lessons' pay is, but a line
-- of a vacation whose calculation split it by lesson type takes the receipt's own parts, bases included.
WITH Share AS (
  SELECT Payslip, CodigoProfTipoAula, Minutes AS LessonMinutes, ValorAula,
         (sum(Valor) OVER Running - Valor) / sum(Valor) OVER Whole AS Lower,
         sum(Valor) OVER Running / sum(Valor) OVER Whole AS Upper
  FROM DemoLessonPay
  WINDOW Whole AS (PARTITION BY Payslip), Running AS (Whole ORDER BY CodigoProfTipoAula)),
     Receipt AS (
  SELECT V.Payslip, R.CodigoProfTipoAula, R.CodigoEvento, round(total(R.ValorEvento), 2) AS ValorEvento,
         round(total(R.BaseEvento), 2) AS BaseEvento
  FROM DemoVacationPayslip V
  JOIN CalculoProf R ON R.CodigoEmpresa = V.CodigoEmpresa AND R.CodigoFuncContr = V.CodigoFuncContr
    AND R.DataInicial = V.DataInicial AND R.DataInicialFerias = V.DataInicialFerias
  JOIN DemoPaidReceipt D ON D.CodigoEmpresa = R.CodigoEmpresa AND D.CodigoFuncContr = R.CodigoFuncContr
    AND D.DataInicial = R.DataInicial AND D.DataInicialFerias = R.DataInicialFerias
    AND D.SeqReciboFerias = R.SeqReciboFerias
  WHERE R.CodigoPerCalculo IS NULL
  GROUP BY 1, 2, 3)
INSERT INTO CalculoProf (CodigoEmpresa, CodigoFuncContr, CodigoPerCalculo, CodigoEvento, CodigoProfTipoAula,
                         ValorEvento, ReferEvento, BaseEvento)
SELECT CodigoEmpresa, CodigoFuncContr, CodigoPerCalculo, CodigoEvento, CodigoProfTipoAula,
       coalesce(R.ValorEvento, round(round(Valor * Upper, 2) - round(Valor * Lower, 2), 2)),
       iif(CodigoEvento = 20, LessonMinutes, Refer),
       iif(CodigoEvento = 20, ValorAula,
           coalesce(R.BaseEvento, round(round(Base * Upper, 2) - round(Base * Lower, 2), 2)))
FROM Share
CROSS JOIN DemoPayslip USING (Payslip)
CROSS JOIN DemoLine USING (Payslip)
LEFT JOIN Receipt R USING (Payslip, CodigoProfTipoAula, CodigoEvento)
WHERE CodigoEvento < 5000 AND CodigoEvento <> 270;

-- The net of a vacation that the payslip takes off again is split as the vacation's own lines are: each lesson type
-- gives back what its receipt paid, the net of its vacation lines.
WITH Net AS (
  SELECT CodigoEmpresa, CodigoFuncContr, CodigoPerCalculo, CodigoProfTipoAula,
         total(iif(TipoEvento = 3, -ValorEvento, ValorEvento)) AS Net
  FROM CalculoProf
  CROSS JOIN Evento USING (CodigoEvento)
  WHERE CodigoPerCalculo IS NOT NULL AND CodigoEvento IN (SELECT CodigoEvento FROM DemoVacationEvent)
  GROUP BY 1, 2, 3, 4),
     Share AS (
  SELECT Payslip, CodigoProfTipoAula, (sum(Net) OVER Running - Net) / sum(Net) OVER Whole AS Lower,
         sum(Net) OVER Running / sum(Net) OVER Whole AS Upper
  FROM Net
  JOIN DemoPayslip USING (CodigoEmpresa, CodigoFuncContr, CodigoPerCalculo)
  WINDOW Whole AS (PARTITION BY Payslip), Running AS (Whole ORDER BY CodigoProfTipoAula))
INSERT INTO CalculoProf (CodigoEmpresa, CodigoFuncContr, CodigoPerCalculo, CodigoEvento, CodigoProfTipoAula,
                         ValorEvento, ReferEvento, BaseEvento)
SELECT CodigoEmpresa, CodigoFuncContr, CodigoPerCalculo, CodigoEvento, CodigoProfTipoAula,
       round(round(Valor * Upper, 2) - round(Valor * Lower, 2), 2), Refer,
       round(round(Base * Upper, 2) - round(Base * Lower, 2), 2)
FROM Share
CROSS JOIN DemoPayslip USING (Payslip)
CROSS JOIN DemoLine USING (Payslip)
WHERE CodigoEvento = 270;
