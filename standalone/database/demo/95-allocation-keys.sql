-- Allocation keys besides the service takers: contracts of the cleaning contractor whose pay is shared among two or
-- three cost centres, and the school's teachers by lesson type. A company that allocates its pay (UtilRateio) or pays
-- its teachers by lesson type (UtilCalcProf) allocates its whole payroll: every other contract of it takes the key of
-- its workplace's cost centre alone, and the service takers' shares take that cost centre too.
--
-- Deliberately uneven: the contracts of company 3 made from profile 28 (contract 8 at the default size, and every
-- 40th after it at larger ones) share their pay 70 % and 20 %, so that a tenth of every event is allocated nowhere. The
-- allocation differences list exactly those contracts; every other contract's shares add up to its events to the cent.
--
-- This script chooses how each contract is shared and splits its taxes; 95-allocation-shares.sql stores the shares.

INSERT INTO CentroCusto (CodigoEmpresa, CodigoCentroCusto, DescrCentroCusto) VALUES (3, 3, 'Projetos Especiais');

WITH Share(Slot, CodigoCentroCusto, PercRateio) AS (VALUES
  (31, 1, 60), (31, 2, 40), (39, 1, 50), (39, 2, 30), (39, 3, 20), (28, 1, 70), (28, 2, 20))
INSERT INTO FuncCentroCusto (CodigoEmpresa, CodigoFuncContr, CodigoCentroCusto, DataInicial, DataFinal, PercRateio)
SELECT CodigoEmpresa, CodigoFuncContr, CodigoCentroCusto, DataAdm, DataDem, PercRateio
FROM DemoEmployee
JOIN Share ON Slot = (N - 1) % 40 + 1
WHERE CodigoEmpresa = 3 AND N <= (SELECT Employees FROM DemoSize);

-- The calculated contracts of the companies that allocate, with their workplace's cost centre, and whether service
-- takers share them already (90-allocation-and-lessons.sql).
CREATE TEMP TABLE DemoAllocated AS
SELECT F.CodigoEmpresa, F.CodigoPerCalculo, F.CodigoFuncContr, L.CodigoCentroCusto, P.DataInicialFolha,
       P.DataFinalFolha, F.DependIR,
       EXISTS (SELECT 1 FROM DemoTakerPart R
               WHERE R.CodigoEmpresa = F.CodigoEmpresa AND R.CodigoPerCalculo = F.CodigoPerCalculo
                 AND R.CodigoFuncContr = F.CodigoFuncContr) AS ByTakers
FROM FuncPerCalculo F
JOIN CfgEmpresaPyx G ON G.CodigoEmpresa = F.CodigoEmpresa AND (G.UtilRateio = 1 OR G.UtilCalcProf = 1)
JOIN PeriodoCalculo P ON P.CodigoEmpresa = F.CodigoEmpresa AND P.CodigoPerCalculo = F.CodigoPerCalculo
LEFT JOIN FuncLocal L
  ON L.CodigoEmpresa = F.CodigoEmpresa AND L.CodigoFuncContr = F.CodigoFuncContr AND L.DataTransf = F.DataLocal
WHERE EXISTS (SELECT 1 FROM CalculoEvento C
              WHERE C.CodigoEmpresa = F.CodigoEmpresa AND C.CodigoPerCalculo = F.CodigoPerCalculo
                AND C.CodigoFuncContr = F.CodigoFuncContr);
CREATE UNIQUE INDEX temp.DemoAllocatedKey ON DemoAllocated (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr);

-- A part runs from the fraction Lower to the fraction Upper of each amount, as the service takers' do. The shares
-- allocate the whole in proportion, also where they do not add up to 100 (slot 28 above, 70 and 20), as the provisions
-- share it, so that the last cost centre ends at the whole and takes the rounding.
CREATE TEMP TABLE DemoCentreShare AS
SELECT A.CodigoEmpresa, A.CodigoPerCalculo, A.CodigoFuncContr, S.CodigoCentroCusto, A.DependIR,
       (sum(S.PercRateio) OVER Running - S.PercRateio) / sum(S.PercRateio) OVER Contract AS Lower,
       sum(S.PercRateio) OVER Running / sum(S.PercRateio) OVER Contract AS Upper
FROM DemoAllocated A
JOIN FuncCentroCusto S ON S.CodigoEmpresa = A.CodigoEmpresa AND S.CodigoFuncContr = A.CodigoFuncContr
  AND S.DataInicial <= A.DataFinalFolha AND (S.DataFinal IS NULL OR S.DataFinal >= A.DataInicialFolha)
WHERE NOT A.ByTakers
WINDOW Contract AS (PARTITION BY A.CodigoEmpresa, A.CodigoPerCalculo, A.CodigoFuncContr),
       Running AS (Contract ORDER BY S.CodigoCentroCusto);

-- How the rest of each contract is allocated: 1 among cost centres, 2 by lesson type, 3 whole.
ALTER TABLE DemoAllocated ADD COLUMN Way INTEGER;
UPDATE DemoAllocated SET Way = 3 WHERE NOT ByTakers;
UPDATE DemoAllocated SET Way = 2
WHERE Way = 3 AND (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr) IN (
  SELECT CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr FROM CalculoProf WHERE CodigoPerCalculo IS NOT NULL);
UPDATE DemoAllocated SET Way = 1
WHERE (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr) IN (
  SELECT CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr FROM DemoCentreShare);

-- The kind of pay of each event that bears INSS, worked out once.
CREATE TEMP TABLE DemoInssKind (
  CodigoEvento INTEGER PRIMARY KEY, IncideINSS, Overtime, Additional, Commission, Third
);
INSERT INTO DemoInssKind
SELECT CodigoEvento, IncideINSS, CodigoEstrut GLOB '01.01.0[89].*',
       CodigoEstrut GLOB '01.01.1[014].*' OR CodigoEstrut GLOB '03.0[23].0[7].*' OR CodigoEstrut GLOB '03.0[23].11.*',
       CodigoEstrut GLOB '01.01.13.*', CodigoEstrut GLOB '??.??.50.*'
FROM Evento
WHERE IncideINSS <> 0 AND CodigoEvento < 5000;

-- The INSS base of each tax row by the kind of pay, from the lines that it bears: those of its service taker, or the
-- contract's own. Each is read apart, and the contract's own in the order of their key, which spares a sort.
CREATE TEMP TABLE DemoInssBase AS
SELECT L.CodigoEmpresa, L.CodigoPerCalculo, L.CodigoFuncContr, L.CodigoOutEmp,
       round(total(L.ValorEvento * E.IncideINSS) FILTER (WHERE E.Overtime), 2) AS Overtime,
       round(total(L.ValorEvento * E.IncideINSS) FILTER (WHERE E.Additional), 2) AS Additional,
       round(total(L.ValorEvento * E.IncideINSS) FILTER (WHERE E.Commission), 2) AS Commission,
       round(total(L.ValorEvento * E.IncideINSS) FILTER (WHERE E.Third), 2) AS Third,
       round(total(L.ValorEvento * E.IncideINSS), 2) AS Base
FROM DemoTakerPart L
CROSS JOIN DemoInssKind E ON E.CodigoEvento = L.CodigoEvento
WHERE L.CodigoOutEmp IS NOT NULL
GROUP BY 1, 2, 3, 4;

INSERT INTO DemoInssBase
SELECT C.CodigoEmpresa, C.CodigoPerCalculo, C.CodigoFuncContr, NULL,
       round(total(C.ValorEvento * E.IncideINSS) FILTER (WHERE E.Overtime), 2),
       round(total(C.ValorEvento * E.IncideINSS) FILTER (WHERE E.Additional), 2),
       round(total(C.ValorEvento * E.IncideINSS) FILTER (WHERE E.Commission), 2),
       round(total(C.ValorEvento * E.IncideINSS) FILTER (WHERE E.Third), 2),
       round(total(C.ValorEvento * E.IncideINSS), 2)
FROM CalculoEvento C
CROSS JOIN DemoInssKind E ON E.CodigoEvento = C.CodigoEvento
WHERE (C.CodigoEmpresa, C.CodigoPerCalculo, C.CodigoFuncContr) IN (
  SELECT CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr FROM ImpostoCalculo WHERE CodigoOutEmp IS NULL)
GROUP BY 1, 2, 3;

UPDATE ImpostoCalculo AS I
SET SalINSSHoraExtra = K.Overtime, SalINSSAdic = K.Additional, SalINSSComis = K.Commission,
    SalINSS1TercFerias = K.Third,
    SalINSSFixo = round(K.Base - K.Overtime - K.Additional - K.Commission - K.Third, 2)
FROM DemoInssBase K
WHERE I.CodigoEmpresa = K.CodigoEmpresa AND I.CodigoPerCalculo = K.CodigoPerCalculo
  AND I.CodigoFuncContr = K.CodigoFuncContr AND I.CodigoOutEmp IS K.CodigoOutEmp;

-- The taxes of a contract shared among cost centres: a row for each, whose amounts add up to the contract's, shared as
-- its pay is.
CREATE TEMP TABLE DemoTaxPart AS
SELECT I.*, S.CodigoCentroCusto AS PartCentre, S.Lower AS PartLower, S.Upper AS PartUpper
FROM ImpostoCalculo I
JOIN DemoCentreShare S USING (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr)
WHERE I.CodigoOutEmp IS NULL;

DELETE FROM ImpostoCalculo
WHERE CodigoOutEmp IS NULL AND (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr) IN (
  SELECT CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr FROM DemoCentreShare);

UPDATE DemoTaxPart SET
  CodigoCentroCusto = PartCentre,
  BaseINSSFunc = round(round(BaseINSSFunc * PartUpper, 2) - round(BaseINSSFunc * PartLower, 2), 2),
  BaseINSS13Func = round(round(BaseINSS13Func * PartUpper, 2) - round(BaseINSS13Func * PartLower, 2), 2),
  BaseINSSEmp = round(round(BaseINSSEmp * PartUpper, 2) - round(BaseINSSEmp * PartLower, 2), 2),
  BaseINSS13Emp = round(round(BaseINSS13Emp * PartUpper, 2) - round(BaseINSS13Emp * PartLower, 2), 2),
  BaseINSSCVA = round(round(BaseINSSCVA * PartUpper, 2) - round(BaseINSSCVA * PartLower, 2), 2),
  ValorINSS = round(round(ValorINSS * PartUpper, 2) - round(ValorINSS * PartLower, 2), 2),
  ValorINSS13 = round(round(ValorINSS13 * PartUpper, 2) - round(ValorINSS13 * PartLower, 2), 2),
  BaseFGTSNorm = round(round(BaseFGTSNorm * PartUpper, 2) - round(BaseFGTSNorm * PartLower, 2), 2),
  BaseFGTS13 = round(round(BaseFGTS13 * PartUpper, 2) - round(BaseFGTS13 * PartLower, 2), 2),
  ValorFGTSNorm = round(round(ValorFGTSNorm * PartUpper, 2) - round(ValorFGTSNorm * PartLower, 2), 2),
  ValorFGTS13 = round(round(ValorFGTS13 * PartUpper, 2) - round(ValorFGTS13 * PartLower, 2), 2),
  BasePIS = round(round(BasePIS * PartUpper, 2) - round(BasePIS * PartLower, 2), 2),
  ValorPIS = round(round(ValorPIS * PartUpper, 2) - round(ValorPIS * PartLower, 2), 2),
  INSSParteEmp = round(round(INSSParteEmp * PartUpper, 2) - round(INSSParteEmp * PartLower, 2), 2),
  INSSEntFinanc = round(round(INSSEntFinanc * PartUpper, 2) - round(INSSEntFinanc * PartLower, 2), 2),
  INSSParteSAT = round(round(INSSParteSAT * PartUpper, 2) - round(INSSParteSAT * PartLower, 2), 2),
  AcresFAP = round(round(AcresFAP * PartUpper, 2) - round(AcresFAP * PartLower, 2), 2),
  AcresSAT = round(round(AcresSAT * PartUpper, 2) - round(AcresSAT * PartLower, 2), 2),
  INSSDirAuton = round(round(INSSDirAuton * PartUpper, 2) - round(INSSDirAuton * PartLower, 2), 2),
  INSSParteTerc = round(round(INSSParteTerc * PartUpper, 2) - round(INSSParteTerc * PartLower, 2), 2),
  SalFamilia = round(round(SalFamilia * PartUpper, 2) - round(SalFamilia * PartLower, 2), 2),
  Deducao = round(round(Deducao * PartUpper, 2) - round(Deducao * PartLower, 2), 2),
  IsencaoFilantropica = round(round(IsencaoFilantropica * PartUpper, 2) - round(IsencaoFilantropica * PartLower, 2), 2),
  ValorRetSest = round(round(ValorRetSest * PartUpper, 2) - round(ValorRetSest * PartLower, 2), 2),
  ValorRetSenat = round(round(ValorRetSenat * PartUpper, 2) - round(ValorRetSenat * PartLower, 2), 2),
  IsencaoConvenios = round(round(IsencaoConvenios * PartUpper, 2) - round(IsencaoConvenios * PartLower, 2), 2),
  INSSSalEducacao = round(round(INSSSalEducacao * PartUpper, 2) - round(INSSSalEducacao * PartLower, 2), 2),
  INSSIncra = round(round(INSSIncra * PartUpper, 2) - round(INSSIncra * PartLower, 2), 2),
  INSSSenai = round(round(INSSSenai * PartUpper, 2) - round(INSSSenai * PartLower, 2), 2),
  INSSSesi = round(round(INSSSesi * PartUpper, 2) - round(INSSSesi * PartLower, 2), 2),
  INSSSenac = round(round(INSSSenac * PartUpper, 2) - round(INSSSenac * PartLower, 2), 2),
  INSSSest = round(round(INSSSest * PartUpper, 2) - round(INSSSest * PartLower, 2), 2),
  INSSSenat = round(round(INSSSenat * PartUpper, 2) - round(INSSSenat * PartLower, 2), 2),
  INSSSesc = round(round(INSSSesc * PartUpper, 2) - round(INSSSesc * PartLower, 2), 2),
  INSSSebrae = round(round(INSSSebrae * PartUpper, 2) - round(INSSSebrae * PartLower, 2), 2),
  INSSDpc = round(round(INSSDpc * PartUpper, 2) - round(INSSDpc * PartLower, 2), 2),
  INSSFaer = round(round(INSSFaer * PartUpper, 2) - round(INSSFaer * PartLower, 2), 2),
  INSSSenar = round(round(INSSSenar * PartUpper, 2) - round(INSSSenar * PartLower, 2), 2),
  INSSSescoop = round(round(INSSSescoop * PartUpper, 2) - round(INSSSescoop * PartLower, 2), 2),
  SalINSSFixo = round(round(SalINSSFixo * PartUpper, 2) - round(SalINSSFixo * PartLower, 2), 2),
  SalINSSAdic = round(round(SalINSSAdic * PartUpper, 2) - round(SalINSSAdic * PartLower, 2), 2),
  SalINSSHoraExtra = round(round(SalINSSHoraExtra * PartUpper, 2) - round(SalINSSHoraExtra * PartLower, 2), 2),
  SalINSSComis = round(round(SalINSSComis * PartUpper, 2) - round(SalINSSComis * PartLower, 2), 2),
  SalINSS1TercFerias = round(round(SalINSS1TercFerias * PartUpper, 2) - round(SalINSS1TercFerias * PartLower, 2), 2);

ALTER TABLE DemoTaxPart DROP COLUMN PartCentre;
ALTER TABLE DemoTaxPart DROP COLUMN PartLower;
ALTER TABLE DemoTaxPart DROP COLUMN PartUpper;
INSERT INTO ImpostoCalculo SELECT * FROM DemoTaxPart;
