-- The RAIS return of the year of the latest monthly payroll, prepared from what the payroll stored: its
-- establishments, and a link for each contract that worked in the year, with what each month's payroll, the 13th
-- salary and the termination paid. Household employers file no RAIS, and it declares no intern nor a director for
-- whom the company does not deposit FGTS.

CREATE TEMP TABLE DemoRaisYear AS
SELECT CAST(strftime('%Y', max(Compet)) AS INTEGER) AS Ano,
       strftime('%Y', max(Compet)) || '-01-01' AS Inicio, strftime('%Y', max(Compet)) || '-12-31' AS Fim
FROM PeriodoCalculo WHERE CodigoTipoCalc = 1;

-- The municipalities' codes of seven digits, which the return names them by.
CREATE TEMP TABLE DemoRaisMunic (SiglaEstado TEXT, CodigoMunic INTEGER, Codigo INTEGER);
INSERT INTO DemoRaisMunic VALUES ('PR', 1, 4106902), ('PR', 2, 4125506), ('SC', 1, 4205407), ('SP', 1, 3550308),
                                 ('SP', 2, 3525904);

CREATE TEMP TABLE DemoRaisEstab AS
SELECT E.CodigoEmpresa, E.CodigoEstab,
       ltrim(replace(replace(replace(E.InscrFederal, '.', ''), '/', ''), '-', ''), '0') AS InscrEstab,
       CASE E.TipoInscr WHEN 2 THEN 1 ELSE 3 END AS TipoInscr
FROM Estab E
WHERE E.TipoInscr IN (2, 3)
  AND (E.DataEncerAtiv IS NULL OR E.DataEncerAtiv >= (SELECT Inicio FROM DemoRaisYear));

-- What the sums below read of each event, worked out once rather than on every line: the 13th salary of a dismissal,
-- what a dismissal paid that the return declares apart, the hours worked, union dues and meal vouchers.
CREATE TEMP TABLE DemoRaisEvent (CodigoEvento INTEGER PRIMARY KEY, Termination13, Apart, Hours, Dues, Meal, Read);
INSERT INTO DemoRaisEvent
SELECT *, CodigoEvento IN (5015, 5021, 5022) OR Apart OR Hours OR Dues OR Meal
FROM (SELECT CodigoEvento, TipoEvento IN (1, 2) AND CodigoEstrut GLOB '05.12.*' AS Termination13,
             TipoEvento IN (1, 2) AND (CodigoEstrut GLOB '05.12.*' OR CodigoEstrut GLOB '05.02.*'
                                       OR CodigoEstrut GLOB '05.10.*' OR CodigoEstrut GLOB '05.13.*') AS Apart,
             TipoEvento = 1 AND ReferEvento = 1 AND CodigoEstrut GLOB '01.01.*' AS Hours,
             CodigoEstrut = '97.01.01' AS Dues, CodigoEstrut = '97.04.02' AS Meal
      FROM Evento);

-- The monthly payroll's lines of the year that the return declares, and those of the 13th salary, with their month. A
-- month's remuneration is what its payroll paid, less what a dismissal paid that the return declares apart: the 13th
-- salary, which it gives as the final instalment of the month, and the notice and vacations in lieu (Remun).
CREATE TEMP TABLE DemoRaisLine AS
SELECT * FROM (
  SELECT C.CodigoEmpresa, C.CodigoFuncContr, P.CodigoTipoCalc,
         -- A supplement of the dismissal belongs to the dismissal's month: the month of a yyyy-mm-dd date.
         CAST(substr(iif(R.Complementar > 1, R.DataResc, P.Compet), 6, 2) AS INTEGER) AS Mes,
         C.CodigoEvento, C.ValorEvento, C.ReferEvento, V.Hours, V.Dues, V.Meal,
         R.DataResc IS NOT NULL AND V.Termination13 AS Termination13,
         CASE WHEN C.CodigoEvento IN (5021, 5022) THEN C.ValorEvento
              WHEN R.DataResc IS NOT NULL AND V.Apart THEN -C.ValorEvento
              ELSE 0 END AS Remun
  FROM PeriodoCalculo P
  CROSS JOIN CalculoEvento C USING (CodigoEmpresa, CodigoPerCalculo)
  CROSS JOIN DemoRaisEvent V USING (CodigoEvento)
  -- The dismissal paid in this payroll's month, or the supplement of a dismissal that this payroll pays: an
  -- intermittent worker's monthly 13th and vacations are pay of the month.
  LEFT JOIN Rescisao R ON R.CodigoEmpresa = C.CodigoEmpresa AND R.CodigoFuncContr = C.CodigoFuncContr
    AND (R.Complementar = 1 AND strftime('%Y-%m', R.DataResc) = strftime('%Y-%m', P.Compet)
         OR R.Complementar > 1 AND R.CodigoPerCalculo = P.CodigoPerCalculo)
  WHERE P.Compet BETWEEN (SELECT Inicio FROM DemoRaisYear) AND (SELECT Fim FROM DemoRaisYear)
    AND P.CodigoTipoCalc IN (1, 5, 7, 20, 21)
    -- Decided before the dismissal is looked up: the lines that no sum below may read.
    AND (P.CodigoTipoCalc IN (20, 21) OR V.Read))
-- The 13th salary's lines, and of the months' those that the sums below or the meal programme read: the totals of
-- earnings, hours worked, union dues, the minimum wage and meal vouchers.
WHERE CodigoTipoCalc IN (20, 21) OR CodigoEvento IN (5015, 5021, 5022) OR Remun <> 0 OR Termination13 OR Hours
   OR Dues OR Meal;

-- What a collective agreement's raise from its base date added to the months before a dismissal of the year, which the
-- dismissal's supplement paid: the earnings and advantages of the months' stored differences, and how many months they
-- cover. The return declares them apart, as the base-date increase, and not in the dismissal's month, whose pay the
-- supplement is: a line of that month takes them out of its remuneration.
CREATE TEMP TABLE DemoRaisAgreement AS
SELECT R.CodigoEmpresa, R.CodigoFuncContr, CAST(strftime('%m', R.DataResc) AS INTEGER) AS Mes,
       round(total(D.ValorEvento), 2) AS Valor, count(DISTINCT D.CodigoPerCalculo) AS Meses
-- From the supplements, the few rows that lead to the differences of their contracts alone.
FROM Rescisao R
CROSS JOIN SindDissidioCalculoParcDet D ON D.CodigoEmpresa = R.CodigoEmpresa AND D.CodigoFuncContr = R.CodigoFuncContr
  AND D.CodigoSindDissidioEmp = R.CodigoSindDissidioEmp
CROSS JOIN PeriodoCalculo S ON S.CodigoEmpresa = R.CodigoEmpresa AND S.CodigoPerCalculo = R.CodigoPerCalculo
JOIN Evento V ON V.CodigoEvento = D.CodigoEvento
WHERE R.Complementar > 1 AND V.TipoEvento IN (1, 2) AND D.ValorEvento <> 0
  AND R.DataResc BETWEEN (SELECT Inicio FROM DemoRaisYear) AND (SELECT Fim FROM DemoRaisYear)
  AND S.Compet BETWEEN (SELECT Inicio FROM DemoRaisYear) AND (SELECT Fim FROM DemoRaisYear)
GROUP BY R.CodigoEmpresa, R.CodigoFuncContr;

INSERT INTO DemoRaisLine (CodigoEmpresa, CodigoFuncContr, CodigoTipoCalc, Mes, Remun)
SELECT CodigoEmpresa, CodigoFuncContr, 7, Mes, -Valor FROM DemoRaisAgreement;

-- Each month's remuneration and hours worked.
CREATE TEMP TABLE DemoRaisMonth AS
SELECT CodigoEmpresa, CodigoFuncContr, Mes,
       total(CASE WHEN CodigoTipoCalc IN (1, 5, 7) THEN Remun END) AS Remun,
       -- The hours worked: the lines of the month's work that are counted in minutes.
       total(CASE WHEN Hours THEN ReferEvento END) AS Horas
FROM DemoRaisLine
GROUP BY CodigoEmpresa, CodigoFuncContr, Mes;

CREATE TEMP TABLE DemoRaisPay AS
SELECT *
FROM (SELECT CodigoEmpresa, CodigoFuncContr,
             total(CASE WHEN CodigoTipoCalc = 20 AND CodigoEvento IN (5021, 5022) THEN ValorEvento END) AS Adto13,
             max(CASE WHEN CodigoTipoCalc = 20 THEN Mes END) AS MesAdto13,
             total(CASE WHEN CodigoTipoCalc = 21 AND CodigoEvento IN (5021, 5022) THEN ValorEvento
                        WHEN CodigoTipoCalc IN (1, 5, 7) AND Termination13 THEN ValorEvento END) AS Final13,
             max(CASE WHEN CodigoTipoCalc = 21 OR (CodigoTipoCalc IN (1, 5, 7) AND Termination13) THEN Mes END)
               AS MesFinal13,
             total(CASE WHEN Dues THEN ValorEvento END) AS Mensalidade,
             max(CASE WHEN CodigoEvento = 5015 AND CodigoTipoCalc = 1 THEN Mes * 1e9 + ValorEvento END) AS MinimoDoMes
      FROM DemoRaisLine
      GROUP BY CodigoEmpresa, CodigoFuncContr)
JOIN (SELECT CodigoEmpresa, CodigoFuncContr,
             total(CASE Mes WHEN 1 THEN Remun END) AS M1, total(CASE Mes WHEN 2 THEN Remun END) AS M2,
             total(CASE Mes WHEN 3 THEN Remun END) AS M3, total(CASE Mes WHEN 4 THEN Remun END) AS M4,
             total(CASE Mes WHEN 5 THEN Remun END) AS M5, total(CASE Mes WHEN 6 THEN Remun END) AS M6,
             total(CASE Mes WHEN 7 THEN Remun END) AS M7, total(CASE Mes WHEN 8 THEN Remun END) AS M8,
             total(CASE Mes WHEN 9 THEN Remun END) AS M9, total(CASE Mes WHEN 10 THEN Remun END) AS M10,
             total(CASE Mes WHEN 11 THEN Remun END) AS M11, total(CASE Mes WHEN 12 THEN Remun END) AS M12,
             total(CASE Mes WHEN 1 THEN Horas END) AS H1, total(CASE Mes WHEN 2 THEN Horas END) AS H2,
             total(CASE Mes WHEN 3 THEN Horas END) AS H3, total(CASE Mes WHEN 4 THEN Horas END) AS H4,
             total(CASE Mes WHEN 5 THEN Horas END) AS H5, total(CASE Mes WHEN 6 THEN Horas END) AS H6,
             total(CASE Mes WHEN 7 THEN Horas END) AS H7, total(CASE Mes WHEN 8 THEN Horas END) AS H8,
             total(CASE Mes WHEN 9 THEN Horas END) AS H9, total(CASE Mes WHEN 10 THEN Horas END) AS H10,
             total(CASE Mes WHEN 11 THEN Horas END) AS H11, total(CASE Mes WHEN 12 THEN Horas END) AS H12
      FROM DemoRaisMonth
      GROUP BY CodigoEmpresa, CodigoFuncContr) USING (CodigoEmpresa, CodigoFuncContr);

-- The contracts that worked in the year, with the day on which the year's return takes their data.
CREATE TEMP TABLE DemoRaisLink AS
SELECT C.CodigoEmpresa, C.CodigoFuncContr,
       CASE WHEN C.DataDem < (SELECT Fim FROM DemoRaisYear) THEN C.DataDem ELSE (SELECT Fim FROM DemoRaisYear) END
         AS DataRef
FROM FuncContrato C
JOIN DemoRaisPay Y USING (CodigoEmpresa, CodigoFuncContr)
WHERE coalesce(C.CategESocial, 101) NOT IN (722, 901)
  AND C.DataAdm <= (SELECT Fim FROM DemoRaisYear)
  AND (C.DataDem IS NULL OR C.DataDem >= (SELECT Inicio FROM DemoRaisYear));

-- The leaves of the year that the return names, by the kind of their situation, first three in date order.
CREATE TEMP TABLE DemoRaisLeave AS
SELECT A.CodigoEmpresa, A.CodigoFuncContr,
       CASE S.TipoSit WHEN 3 THEN '40' WHEN 4 THEN '10' WHEN 5 THEN '60' WHEN 6 THEN '50' WHEN 8 THEN '70' END AS Motivo,
       max(A.DataAfast, (SELECT Inicio FROM DemoRaisYear)) AS Inicio,
       min(coalesce(A.DataTermino, (SELECT Fim FROM DemoRaisYear)), (SELECT Fim FROM DemoRaisYear)) AS Fim,
       row_number() OVER (PARTITION BY A.CodigoEmpresa, A.CodigoFuncContr ORDER BY A.DataAfast, A.Seq) AS N
FROM Afastamento A
JOIN Situacao S USING (CodigoSit)
WHERE S.TipoSit IN (3, 4, 5, 6, 8)
  AND A.DataAfast <= (SELECT Fim FROM DemoRaisYear)
  AND coalesce(A.DataTermino, (SELECT Fim FROM DemoRaisYear)) >= (SELECT Inicio FROM DemoRaisYear);
CREATE INDEX temp.DemoRaisLeaveByContract ON DemoRaisLeave (CodigoEmpresa, CodigoFuncContr, N);

-- What a dismissal of the year paid besides the month: notice and vacations in lieu, the FGTS fine and the base-date
-- increase.
CREATE TEMP TABLE DemoRaisTermination AS
SELECT R.CodigoEmpresa, R.CodigoFuncContr,
       max(CASE K.TipoCausa WHEN 1 THEN '11' WHEN 2 THEN '21' WHEN 3 THEN '10' WHEN 4 THEN '12' WHEN 5 THEN '11'
                            WHEN 6 THEN '21' WHEN 7 THEN '90' END) AS Causa,
       total(CASE WHEN V.CodigoEstrut GLOB '05.02.*' THEN RE.ValorEvento END) AS Aviso,
       total(CASE WHEN V.CodigoEstrut GLOB '05.10.*' OR V.CodigoEstrut GLOB '05.13.*' THEN RE.ValorEvento END)
         AS Ferias,
       total(CASE WHEN V.CodigoEstrut = '98.01.10' THEN RE.ValorEvento END) AS Multa,
       max(AG.Valor) AS Acres, max(AG.Meses) AS MesesAcres
FROM Rescisao R
LEFT JOIN DemoRaisAgreement AG USING (CodigoEmpresa, CodigoFuncContr)
LEFT JOIN CausaRescisao K USING (CodigoCausa)
LEFT JOIN RescisaoEvento RE USING (CodigoEmpresa, CodigoFuncContr, Complementar)
LEFT JOIN Evento V ON V.CodigoEvento = RE.CodigoEvento
WHERE R.DataResc BETWEEN (SELECT Inicio FROM DemoRaisYear) AND (SELECT Fim FROM DemoRaisYear)
GROUP BY R.CodigoEmpresa, R.CodigoFuncContr;

INSERT INTO RaisReg2
SELECT (SELECT Ano FROM DemoRaisYear), L.CodigoEmpresa, RE.InscrEstab, '00', L.CodigoFuncContr,
       CAST(F.PISFunc AS INTEGER), F.NomeFunc, F.DataNasc, F.Nacionalidade,
       NULL, F.GrauInstr, F.CPFFunc,
       substr('00000000' || coalesce(F.NumeroCTPS, ''), -8) || substr('00000' || coalesce(F.SerieCTPS, ''), -5),
       coalesce(F.DataTransfEmp, F.DataAdm),
       CASE WHEN coalesce(F.DataTransfEmp, F.DataAdm) >= (SELECT Inicio FROM DemoRaisYear) THEN
         CASE (SELECT TipoAdmCaged FROM FuncLocal WHERE CodigoEmpresa = L.CodigoEmpresa
                 AND CodigoFuncContr = L.CodigoFuncContr ORDER BY DataTransf LIMIT 1)
           WHEN 10 THEN '1' WHEN 35 THEN '6' WHEN 70 THEN '4' ELSE '2' END
       END,
       F.ValorSal, CAST(round(F.CargaHorSemanal / 60.0) AS INTEGER), F.CBO,
       T.Causa, CASE WHEN F.DataDem <= (SELECT Fim FROM DemoRaisYear) THEN F.DataDem END,
       P.M1, P.M2, P.M3, P.M4, P.M5, P.M6, P.M7, P.M8, P.M9, P.M10, P.M11, P.M12,
       P.Adto13, CASE WHEN P.Adto13 <> 0 THEN printf('%02d', P.MesAdto13) END,
       P.Final13, CASE WHEN P.Final13 <> 0 THEN printf('%02d', P.MesFinal13) END,
       F.RacaCor,
       CASE WHEN F.DefFisica + F.DefAuditiva + F.DefVisual + max(F.DefMental, F.DefIntelectual) > 1 THEN 5
            WHEN F.DefFisica = 1 THEN 1 WHEN F.DefAuditiva = 1 THEN 2 WHEN F.DefVisual = 1 THEN 3
            WHEN F.DefMental = 1 OR F.DefIntelectual = 1 THEN 4 WHEN F.DefReabilitado = 1 THEN 6 ELSE 0 END,
       0, coalesce(T.Aviso, 0), F.Sexo,
       A1.Motivo, A1.Inicio, A1.Fim, A2.Motivo, A2.Inicio, A2.Fim, A3.Motivo, A3.Inicio, A3.Fim,
       (SELECT sum(julianday(Fim) - julianday(Inicio) + 1) FROM DemoRaisLeave
        WHERE CodigoEmpresa = L.CodigoEmpresa AND CodigoFuncContr = L.CodigoFuncContr),
       F.TipoSalario,
       CASE F.CategESocial WHEN 103 THEN '55' WHEN 721 THEN '80' WHEN 722 THEN '80'
         ELSE CASE WHEN F.DataFimContr IS NOT NULL THEN '60' ELSE '10' END END,
       round(P.MinimoDoMes - CAST(P.MinimoDoMes / 1e9 AS INTEGER) * 1e9, 2),
       coalesce(T.Ferias, 0), 0, NULL,
       -- The base-date increase: its amount, and the number of months that it covers in two digits.
       coalesce(T.Acres, 0), CASE WHEN T.Acres IS NOT NULL THEN printf('%02d', T.MesesAcres) END,
       0, NULL, coalesce(T.Multa, 0),
       CASE WHEN P.Mensalidade > 0 THEN
         ltrim(replace(replace(replace(F.InscrFederalSind, '.', ''), '/', ''), '-', ''), '0') END,
       P.Mensalidade, NULL, 0, NULL, 0, NULL, 0, NULL, 0,
       (SELECT Codigo FROM DemoRaisMunic WHERE SiglaEstado = F.SiglaEstado AND CodigoMunic = ES.CodigoMunic),
       P.H1, P.H2, P.H3, P.H4, P.H5, P.H6, P.H7, P.H8, P.H9, P.H10, P.H11, P.H12,
       coalesce(F.Sindicalizado, 0), F.CategESocial, printf('%d-%06d', L.CodigoEmpresa, L.CodigoFuncContr)
FROM DemoRaisLink L
JOIN (SELECT V.*, S.InscrFederalSind FROM DemoRaisLink K
      JOIN VFuncionarioNaData V ON V.CodigoEmpresa = K.CodigoEmpresa AND V.CodigoFuncContr = K.CodigoFuncContr
        AND V.DataRef = K.DataRef
      LEFT JOIN Sindicato S ON S.CodigoSind = V.CodigoSind) F
  ON F.CodigoEmpresa = L.CodigoEmpresa AND F.CodigoFuncContr = L.CodigoFuncContr
JOIN DemoRaisEstab RE ON RE.CodigoEmpresa = F.CodigoEmpresa AND RE.CodigoEstab = F.CodigoEstab
JOIN Estab ES ON ES.CodigoEmpresa = F.CodigoEmpresa AND ES.CodigoEstab = F.CodigoEstab
JOIN DemoRaisPay P ON P.CodigoEmpresa = L.CodigoEmpresa AND P.CodigoFuncContr = L.CodigoFuncContr
LEFT JOIN DemoRaisTermination T ON T.CodigoEmpresa = L.CodigoEmpresa AND T.CodigoFuncContr = L.CodigoFuncContr
LEFT JOIN DemoRaisLeave A1 ON A1.CodigoEmpresa = L.CodigoEmpresa AND A1.CodigoFuncContr = L.CodigoFuncContr AND A1.N = 1
LEFT JOIN DemoRaisLeave A2 ON A2.CodigoEmpresa = L.CodigoEmpresa AND A2.CodigoFuncContr = L.CodigoFuncContr AND A2.N = 2
LEFT JOIN DemoRaisLeave A3 ON A3.CodigoEmpresa = L.CodigoEmpresa AND A3.CodigoFuncContr = L.CodigoFuncContr AND A3.N = 3;

-- How many of each establishment's links each union has at the end of the year, counted once for all establishments.
CREATE TEMP TABLE DemoRaisUnion AS
SELECT R2.CodigoEmpresa, R2.InscrEstab, S.CodigoSind, S.MesDataBase, count(*) AS Links
FROM RaisReg2 R2
JOIN VFuncionarioNaData V ON V.CodigoEmpresa = R2.CodigoEmpresa AND V.CodigoFuncContr = R2.CodigoFuncContr
  AND V.DataRef = (SELECT Fim FROM DemoRaisYear)
JOIN Sindicato S ON S.CodigoSind = V.CodigoSind
GROUP BY R2.CodigoEmpresa, R2.InscrEstab, S.CodigoSind;

-- The employer's own contribution of the year to its union, per establishment: the union it paid most, with what it
-- paid that union, as the return has room for one.
CREATE TEMP TABLE DemoRaisEmployerUnion AS
SELECT CodigoEmpresa, CodigoEstab, InscrFederal, Valor
FROM (SELECT D.CodigoEmpresa, D.CodigoEstab,
             replace(replace(replace(S.InscrFederalSind, '.', ''), '/', ''), '-', '') AS InscrFederal,
             round(total(D.ValorDebito), 2) AS Valor,
             row_number() OVER (PARTITION BY D.CodigoEmpresa, D.CodigoEstab
                                ORDER BY total(D.ValorDebito) DESC, D.CodigoSind) AS N
      FROM DebitoSindical D
      JOIN Sindicato S ON S.CodigoSind = D.CodigoSind
      WHERE D.TipoDebito = 1 AND D.DataLctoCtr BETWEEN (SELECT Inicio FROM DemoRaisYear) AND (SELECT Fim FROM DemoRaisYear)
      GROUP BY D.CodigoEmpresa, D.CodigoEstab, D.CodigoSind)
WHERE N = 1;

-- The establishments, with their links' union and meal-programme data. A company's size goes by its revenue of the
-- year where it keeps one, micro up to 360.000,00 and small up to 4.800.000,00; otherwise by the year's links, up to 9
-- micro, up to 49 small.
INSERT INTO RaisReg1 (AnoBase, CodigoEmpresa, InscrEstab, PrefixoEstab, CodigoEstab, NomeEstab, EnderEstab,
                      NumeroEnder, ComplEnder, Bairro, Cep, CodigoMunicRais, NomeMunic, SiglaEstado, DDDFone,
                      NumeroFone, EMail, AtivFederal, NaturJuridica, Propriet, MesDataBase, TipoInscr, CEIVincCNPJ,
                      PorteEmp, OptanteSimples, ParticPAT, PorcRefConv, EncerAtiv, DataEncer, InscrFedMensSind,
                      ValorMensSind, InscrFedContrSind, ValorContrSind, InscrFedTaxaAssist, ValorTaxaAssist,
                      InscrFedCustConfed, ValorCustConfed, InscrFedCentralRecolhSind, Sindicalizada)
SELECT (SELECT Ano FROM DemoRaisYear), E.CodigoEmpresa, RE.InscrEstab, '00', E.CodigoEstab, E.NomeEstab,
       -- The street as the return declares it, with its type: "Rua das Forjas".
       substr(coalesce((SELECT DescrTipoLograd || ' ' FROM TipoLogradouro WHERE CodigoTipoLograd = E.CodigoTipoLograd),
                       '') || E.EnderecoEstab, 1, 50),
       E.NumEnderEstab, E.ComplEnderEstab, E.BairroEnderEstab, E.CepEnderEstab,
       (SELECT Codigo FROM DemoRaisMunic WHERE SiglaEstado = E.SiglaEstado AND CodigoMunic = E.CodigoMunic),
       M.NomeMunic, E.SiglaEstado, E.DDDFone, E.NumeroFone, NULL,
       CAST(replace(replace(replace(E.CodigoAtivFederal, '.', ''), '/', ''), '-', '') AS INTEGER), 2062, '1',
       (SELECT printf('%02d', MesDataBase) FROM DemoRaisUnion U
        WHERE U.CodigoEmpresa = E.CodigoEmpresa AND U.InscrEstab = RE.InscrEstab
        ORDER BY Links DESC, CodigoSind LIMIT 1),
       RE.TipoInscr, '0',
       CASE WHEN Revenue.Total IS NOT NULL
              THEN CASE WHEN Revenue.Total <= 360000 THEN 1 WHEN Revenue.Total <= 4800000 THEN 2 ELSE 3 END
            WHEN Links.N <= 9 THEN 1 WHEN Links.N <= 49 THEN 2 ELSE 3 END,
       -- In the simplified regime when an option of the regime held on some day of the year.
       CASE WHEN EXISTS (SELECT 1 FROM VCfgEmpresaOpcao O
                         WHERE O.CodigoEmpresa = E.CodigoEmpresa AND O.SimplesNacional
                           AND O.DataOpcao <= (SELECT Fim FROM DemoRaisYear)
                           AND coalesce(O.DataFimOpcao, '9999-12-31') >= (SELECT Inicio FROM DemoRaisYear))
         THEN 1 ELSE 2 END,
       -- The meal programme: an establishment whose staff get meal vouchers, all of them bought.
       CASE WHEN Meal.InscrEstab IS NOT NULL THEN 1 ELSE 2 END, CASE WHEN Meal.InscrEstab IS NOT NULL THEN 100 ELSE 0 END,
       E.DataEncerAtiv IS NOT NULL, E.DataEncerAtiv,
       NULL, 0, U.InscrFederal, coalesce(U.Valor, 0), NULL, 0, NULL, 0, '0', 0
FROM Estab E
JOIN DemoRaisEstab RE USING (CodigoEmpresa, CodigoEstab)
LEFT JOIN Municipio M ON M.SiglaEstado = E.SiglaEstado AND M.CodigoMunic = E.CodigoMunic
LEFT JOIN (SELECT CodigoEmpresa, InscrEstab, count(*) AS N FROM RaisReg2 GROUP BY 1, 2) Links
  ON Links.CodigoEmpresa = E.CodigoEmpresa AND Links.InscrEstab = RE.InscrEstab
LEFT JOIN (SELECT CodigoEmpresa, total(ReceitaTotal) AS Total FROM ReceitaEmpresa
           WHERE Compet BETWEEN (SELECT Inicio FROM DemoRaisYear) AND (SELECT Fim FROM DemoRaisYear)
           GROUP BY CodigoEmpresa) Revenue
  ON Revenue.CodigoEmpresa = E.CodigoEmpresa
LEFT JOIN DemoRaisEmployerUnion U ON U.CodigoEmpresa = E.CodigoEmpresa AND U.CodigoEstab = E.CodigoEstab
-- The establishments whose links had meal vouchers, found once for all of them.
LEFT JOIN (SELECT DISTINCT R2.CodigoEmpresa, R2.InscrEstab FROM DemoRaisLine D
           JOIN RaisReg2 R2 USING (CodigoEmpresa, CodigoFuncContr) WHERE D.Meal) Meal
  ON Meal.CodigoEmpresa = E.CodigoEmpresa AND Meal.InscrEstab = RE.InscrEstab;

DROP TABLE DemoRaisUnion;
DROP TABLE DemoRaisEmployerUnion;
DROP TABLE DemoRaisLink;
DROP TABLE DemoRaisLeave;
DROP TABLE DemoRaisTermination;
DROP TABLE DemoRaisPay;
DROP TABLE DemoRaisMonth;
DROP TABLE DemoRaisAgreement;
DROP TABLE DemoRaisLine;
DROP TABLE DemoRaisEvent;
DROP TABLE DemoRaisEstab;
DROP TABLE DemoRaisMunic;
DROP TABLE DemoRaisYear;
