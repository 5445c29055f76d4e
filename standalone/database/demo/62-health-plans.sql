-- Health and dental plans, which cover all of the holder's dependants. The health plan (kind 1) is priced by the
-- beneficiary's age at each competence, from the operator's bands, raised by 6 % from July 2026; the dental plan
-- (kind 2) has no bands, and one price for everyone. A plan's own charge is its price at the latest competence, or at
-- the month of the dismissal, which the termination takes.

WITH Band(IdadeInicial, IdadeFinal, ValorTitular) AS (VALUES
  (0, 18, 74.9), (19, 23, 89.9), (24, 28, 98.9), (29, 33, 107.9), (34, 38, 116.9), (39, 43, 131.9), (44, 48, 152.9),
  (49, 53, 181.9), (54, 58, 224.9), (59, NULL, 329.9)),
Adjustment(DataInicial, Factor) AS (VALUES ('2025-01-01', 1), ('2026-07-01', 1.06))
INSERT INTO FaixaPlanoSaude (CodigoOutEmp, CodigoTipoPlanoSaude, DataInicial, IdadeInicial, IdadeFinal, ValorTitular,
                             ValorDependente)
SELECT 201, 1, DataInicial, IdadeInicial, IdadeFinal, round(ValorTitular * Factor, 2),
       round(ValorTitular * Factor * 0.6, 2)
FROM Band, Adjustment;

WITH Offer(Trait, CodigoOutEmp, CodigoTipoPlanoSaude, Descricao, Valor, ValorBenfEmp) AS (VALUES
  ('health', 201, 1, 'Enfermaria', 89.90, 210), ('dental', 202, 2, 'Odontológico', 24.50, 0))
INSERT INTO FuncPlanoSaude (CodigoEmpresa, CodigoFuncContr, CodigoOutEmp, DataInicial, DataFinal, CodigoTipoPlanoSaude,
                            Matricula, Descricao, Valor, ValorBenfEmp)
SELECT CodigoEmpresa, CodigoFuncContr, CodigoOutEmp, DataAdm, DataDem, CodigoTipoPlanoSaude,
       printf('%d%06d', CodigoOutEmp, N), Descricao, Valor, ValorBenfEmp
FROM DemoEmployee
JOIN Offer ON instr(Traits, Trait);

INSERT INTO FuncPlanoSaudeDepend (CodigoEmpresa, CodigoFuncContr, CodigoOutEmp, DataInicial, CodigoDepend,
                                  CodigoTipoPlanoSaude, Matricula, Descricao, Valor)
SELECT CodigoEmpresa, CodigoFuncContr, CodigoOutEmp, DataInicial, CodigoDepend, CodigoTipoPlanoSaude,
       Matricula || '-' || CodigoDepend, Descricao, round(Valor * 0.6, 2)
FROM FuncPlanoSaude
JOIN Dependente USING (CodigoEmpresa, CodigoFuncContr)
-- A child born during the stored months has not been enrolled yet.
WHERE NOT EXISTS (SELECT 1 FROM DemoNewborn B
                  WHERE B.CodigoEmpresa = Dependente.CodigoEmpresa AND B.CodigoFuncContr = Dependente.CodigoFuncContr
                    AND B.CodigoDepend = Dependente.CodigoDepend);

-- Each beneficiary of a plan, with the birth date by which the bands price it.
CREATE TEMP TABLE DemoPlanBeneficiary AS
SELECT P.CodigoEmpresa, P.CodigoFuncContr, P.CodigoOutEmp, P.DataInicial, NULL AS CodigoDepend,
       P.CodigoTipoPlanoSaude, FP.DataNasc, P.Valor, P.ValorBenfEmp, F.DataDem
FROM FuncPlanoSaude P
JOIN FuncContrato F USING (CodigoEmpresa, CodigoFuncContr)
JOIN FuncPessoa FP USING (CodigoFuncPessoa)
UNION ALL
SELECT D.CodigoEmpresa, D.CodigoFuncContr, D.CodigoOutEmp, D.DataInicial, D.CodigoDepend, D.CodigoTipoPlanoSaude,
       DP.DataNasc, D.Valor, D.ValorBenfEmp, F.DataDem
FROM FuncPlanoSaudeDepend D
JOIN FuncContrato F USING (CodigoEmpresa, CodigoFuncContr)
JOIN Dependente DP USING (CodigoEmpresa, CodigoFuncContr, CodigoDepend);

-- A beneficiary's price on the first day of each competence: the band of its age, else the plan's own charge.
CREATE TEMP TABLE DemoPlanPrice AS
WITH Born AS MATERIALIZED (
  -- What the age and the month of the dismissal need of each beneficiary and of each month, worked out once rather
  -- than for every beneficiary's month.
  SELECT B.*, strftime('%Y', B.DataNasc) AS BirthYear, strftime('%m-%d', B.DataNasc) AS Birthday,
         (SELECT max(Compet) FROM DemoMonth
          WHERE Compet <= date(coalesce(B.DataDem, '9999-12-31'), 'start of month')) AS LatestCompet
  FROM DemoPlanBeneficiary B),
     Month AS MATERIALIZED (
  SELECT Month, Compet, strftime('%Y', Compet) AS Year, strftime('%m-%d', Compet) AS Day FROM DemoMonth),
     Dated AS MATERIALIZED (
  -- The age in whole years on the first day of the month.
  SELECT B.*, M.Month, M.Compet, M.Year - B.BirthYear - (M.Day < B.Birthday) AS Age
  FROM Born B, Month M),
     -- The bands in force at each competence, found once for each plan and month rather than for each beneficiary.
     Band AS MATERIALIZED (
  SELECT M.Compet, T.CodigoOutEmp, T.CodigoTipoPlanoSaude, T.IdadeInicial, coalesce(T.IdadeFinal, 999) AS IdadeFinal,
         T.ValorTitular, T.ValorDependente
  FROM DemoMonth M
  JOIN FaixaPlanoSaude T
    ON T.DataInicial = (SELECT max(L.DataInicial) FROM FaixaPlanoSaude L
                        WHERE L.CodigoOutEmp = T.CodigoOutEmp AND L.CodigoTipoPlanoSaude = T.CodigoTipoPlanoSaude
                          AND L.DataInicial <= M.Compet))
SELECT D.CodigoEmpresa, D.CodigoFuncContr, D.CodigoOutEmp, D.DataInicial, D.CodigoDepend, D.Month, D.Compet,
       coalesce(iif(D.CodigoDepend IS NULL, T.ValorTitular, T.ValorDependente), D.Valor) AS Valor, D.ValorBenfEmp,
       D.Compet = D.LatestCompet AS Latest
FROM Dated D
-- The bands of a plan do not overlap: a beneficiary falls in one at most.
LEFT JOIN Band T ON T.Compet = D.Compet AND T.CodigoOutEmp = D.CodigoOutEmp
  AND T.CodigoTipoPlanoSaude = D.CodigoTipoPlanoSaude AND D.Age BETWEEN T.IdadeInicial AND T.IdadeFinal;

UPDATE FuncPlanoSaude AS P SET Valor = R.Valor
FROM DemoPlanPrice R
WHERE R.Latest AND R.CodigoDepend IS NULL AND R.CodigoEmpresa = P.CodigoEmpresa
  AND R.CodigoFuncContr = P.CodigoFuncContr AND R.CodigoOutEmp = P.CodigoOutEmp AND R.DataInicial = P.DataInicial;

UPDATE FuncPlanoSaudeDepend AS D SET Valor = R.Valor
FROM DemoPlanPrice R
WHERE R.Latest AND R.CodigoDepend = D.CodigoDepend AND R.CodigoEmpresa = D.CodigoEmpresa
  AND R.CodigoFuncContr = D.CodigoFuncContr AND R.CodigoOutEmp = D.CodigoOutEmp AND R.DataInicial = D.DataInicial;

-- An intermittent worker's charge also names the month's call, whose receipt repeats the payslip. A leaver's last
-- month is charged by the termination, whose charge its payslip carries (86-termination-taxes.sql).
INSERT INTO CalculoFuncPlanoSaude (CodigoEmpresa, CodigoFuncContr, CodigoPerCalculo, CodigoOutEmp, CodigoDepend, Valor,
                                   ValorBenfEmp, DataPgto, CodigoConvocacao)
SELECT R.CodigoEmpresa, R.CodigoFuncContr, P.CodigoPerCalculo, R.CodigoOutEmp, R.CodigoDepend, R.Valor, R.ValorBenfEmp,
       M.PayDay, iif(P.Kind = 'intermittent', P.Month, NULL)
FROM DemoPlanPrice R
JOIN DemoPayslip P ON P.CodigoEmpresa = R.CodigoEmpresa AND P.CodigoFuncContr = R.CodigoFuncContr
  AND P.Compet = R.Compet
JOIN DemoMonth M ON M.Month = P.Month
WHERE NOT EXISTS (SELECT 1 FROM Rescisao X
                  WHERE X.CodigoEmpresa = P.CodigoEmpresa AND X.CodigoFuncContr = P.CodigoFuncContr
                    AND X.CodigoPerCalculo = P.CodigoPerCalculo)
ORDER BY 1, 2, 3, 4, 5;

INSERT INTO DemoLine (Payslip, CodigoEvento, Valor)
SELECT Payslip, 240, round(sum(Valor), 2)
FROM DemoPayslip
JOIN CalculoFuncPlanoSaude USING (CodigoEmpresa, CodigoFuncContr, CodigoPerCalculo)
GROUP BY Payslip;
