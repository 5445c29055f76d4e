-- The joins that most reports share.

-- Every day from the zero date on. A view takes no argument, so it takes its date by a join to this table.
CREATE TABLE Calendario (
  Data DATE NOT NULL PRIMARY KEY
) WITHOUT ROWID;

WITH RECURSIVE Day(Number) AS (
  SELECT julianday('1899-12-30') UNION ALL SELECT Number + 1 FROM Day WHERE Number < 2488068.5  -- 2099-12-31
)
INSERT INTO Calendario SELECT date(Number) FROM Day;

-- An establishment with its address, town and signatory. Subqueries, not joins, let SQLite flatten it anywhere.
CREATE VIEW VEstab AS
SELECT
  E.*,
  (SELECT DescrTipoLograd FROM TipoLogradouro WHERE CodigoTipoLograd = E.CodigoTipoLograd) AS DescrTipoLograd,
  (SELECT NomeMunic FROM Municipio WHERE SiglaEstado = E.SiglaEstado AND CodigoMunic = E.CodigoMunic) AS NomeMunic,
  (SELECT CepMunic FROM Municipio WHERE SiglaEstado = E.SiglaEstado AND CodigoMunic = E.CodigoMunic) AS CepMunic,
  (SELECT NomeEmpresa FROM Empresa WHERE CodigoEmpresa = E.CodigoEmpresa) AS NomeEmpresa,
  (SELECT NomePreposto FROM CfgEstabPyx
   WHERE CodigoEmpresa = E.CodigoEmpresa AND CodigoEstab = E.CodigoEstab) AS NomePreposto
FROM Estab E;

-- The holidays of each establishment: the national ones, those of its state and those of its town, with their scope
-- (Abrangencia 1 national, 2 state, 3 municipal). A day may hold more than one.
CREATE VIEW VFeriadoEstab AS
SELECT E.CodigoEmpresa, E.CodigoEstab, F.Data, F.DescrFeriado,
       CASE WHEN F.SiglaEstado IS NULL THEN 1 WHEN F.CodigoMunic IS NULL THEN 2 ELSE 3 END AS Abrangencia
FROM Estab E
JOIN Feriado F ON F.SiglaEstado IS NULL
  OR (F.SiglaEstado = E.SiglaEstado AND (F.CodigoMunic IS NULL OR F.CodigoMunic = E.CodigoMunic));

-- An establishment as it stands today. No history of establishments is kept, so this is the stored row.
CREATE VIEW VEstabHistoricoAtual AS
SELECT * FROM Estab;

-- A contract with its person and its latest union.
CREATE VIEW Funcionario AS
SELECT
  C.*,
  P.NomeFunc,
  P.NomeSocial,
  P.NomeImpresso,
  P.Sexo,
  P.DataNasc,
  P.CPFFunc,
  P.PISFunc,
  (SELECT CodigoSind FROM FuncSindicato
   WHERE CodigoEmpresa = C.CodigoEmpresa AND CodigoFuncContr = C.CodigoFuncContr
   ORDER BY DataInicial DESC LIMIT 1) AS CodigoSind
FROM FuncContrato C
JOIN FuncPessoa P ON P.CodigoFuncPessoa = C.CodigoFuncPessoa;

-- The days of rest of each vacation, as a leave from work: its receipt of sequence 1 less the days sold, which open
-- the span when DataAbono is its first day and close it otherwise. A vacation paid on a termination has no days of rest.
CREATE VIEW VFeriasDescanso AS
SELECT R.CodigoEmpresa, R.CodigoFuncContr, R.DataInicialFerias,
  date(R.DataInicialFerias, iif(R.DataAbono = R.DataInicialFerias, R.DiasAbono, 0) || ' days') AS DataInicio,
  date(R.DataFinalFerias, -iif(R.DataAbono > R.DataInicialFerias, R.DiasAbono, 0) || ' days') AS DataFim
FROM ReciboFerias R
WHERE R.SeqReciboFerias = 1 AND R.TipoRecibo is not 3;

-- What does not change with the date: a contract with its person, type, bank, company and company settings.
CREATE VIEW VContrato AS
SELECT
  C.*,
  P.NomeFunc,
  P.NomeSocial,
  P.NomeImpresso,
  P.Sexo,
  P.DataNasc,
  P.EstadoCivil,
  P.GrauInstr,
  P.RacaCor,
  P.Nacionalidade,
  P.NomeMae,
  P.NomePai,
  P.CPFFunc,
  P.PISFunc,
  P.NumeroRG,
  P.OrgaoEmissorRG,
  P.SiglaEstadoRG,
  P.DataEmissaoRG,
  P.NumeroInscrINSS,
  PL.DescrTipoLograd AS DescrTipoLogradFunc,
  P.EnderFunc,
  P.NumEnderFunc,
  P.ComplEnderFunc,
  P.BairroFunc,
  P.CepFunc,
  PM.NomeMunic AS NomeMunicFunc,
  P.SiglaEstado AS SiglaEstadoFunc,
  P.DDDFone AS DDDFoneFunc,
  P.NumeroFone AS NumeroFoneFunc,
  P.EmailFunc,
  P.DefFisica,
  P.DefVisual,
  P.DefAuditiva,
  P.DefIntelectual,
  P.DefMental,
  P.DefReabilitado,
  T.TipoContr,
  T.DescrTipoContr,
  B.NomeBanco,
  A.DigitoAgencia,
  A.NomeAgencia,
  EM.NomeEmpresa,
  CF.HoraCent,
  CF.ArrendCentHora,
  CF.FolhaHoraDia,
  CF.UtilRateio,
  CF.EmailDPO
FROM FuncContrato C
LEFT JOIN FuncPessoa P ON P.CodigoFuncPessoa = C.CodigoFuncPessoa
LEFT JOIN TipoLogradouro PL ON PL.CodigoTipoLograd = P.CodigoTipoLograd
LEFT JOIN Municipio PM ON PM.SiglaEstado = P.SiglaEstado AND PM.CodigoMunic = P.CodigoMunic
LEFT JOIN TipoContrato T ON T.CodigoTipoContr = C.CodigoTipoContr
LEFT JOIN Banco B ON B.CodigoBanco = C.CodigoBanco
LEFT JOIN Agencia A ON A.CodigoBanco = C.CodigoBanco AND A.NumeroAgencia = C.NumeroAgencia
LEFT JOIN Empresa EM ON EM.CodigoEmpresa = C.CodigoEmpresa
LEFT JOIN CfgEmpresaPyx CF ON CF.CodigoEmpresa = C.CodigoEmpresa;

-- Every contract with the history rows in force on DataRef; before the hire, those of the hire.
-- Always fix DataRef with "=" (to a parameter, or to a column such as DataAdm), and never put the view on the right
-- of a LEFT JOIN: either mistake makes SQLite build it for every day of the calendar.
CREATE VIEW VFuncionarioNaData AS
SELECT
  C.*,
  K.Data AS DataRef,
  C.DataAdm <= K.Data AND (C.DataDem IS NULL OR C.DataDem >= K.Data) AS Ativo,
  FL.CodigoEstab,
  FL.ClassifOrgan,
  FL.DataTransf,
  FL.TipoTransf,
  FL.TipoAdmCaged,
  FL.CodigoCentroCusto,
  FL.CodigoLocalCtb,
  O.DescrOrgan,
  E.NomeEstab,
  E.ApelidoEstab,
  E.TipoInscr,
  E.InscrFederal,
  E.DescrTipoLograd,
  E.EnderecoEstab,
  E.NumEnderEstab,
  E.ComplEnderEstab,
  E.BairroEnderEstab,
  E.CepEnderEstab,
  E.NomeMunic,
  E.SiglaEstado,
  E.NomePreposto,
  FC.CodigoCargo,
  FC.CodigoFuncao,
  FC.DataInicial AS DataInicialFC,
  CA.DescrCargo,
  CA.CBO,
  FU.DescrFuncao,
  FS.TipoSalario,
  FS.ValorSal,
  FS.ComplSal,
  FS.AntecSal,
  FS.DataInicial AS DataInicialFS,
  FS.Seq AS SeqFuncSalario,
  FE.CodigoEscala,
  FE.DataInicial AS DataInicialFE,
  ES.DescrEscala,
  ES.CargaHorMensal,
  ES.CargaHorSemanal,
  ES.CargaHorDiaria,
  CT.NumeroCTPS,
  CT.SerieCTPS,
  CT.SiglaEstadoCTPS,
  S.NomeSind,
  FN.CodigoSind,
  FN.Sindicalizado
FROM VContrato C
JOIN Calendario K
LEFT JOIN FuncLocal FL ON FL.CodigoEmpresa = C.CodigoEmpresa AND FL.CodigoFuncContr = C.CodigoFuncContr
  AND FL.DataTransf = (SELECT max(DataTransf) FROM FuncLocal
    WHERE CodigoEmpresa = C.CodigoEmpresa AND CodigoFuncContr = C.CodigoFuncContr
      AND DataTransf <= max(K.Data, C.DataAdm))
LEFT JOIN FuncCargo FC ON FC.CodigoEmpresa = C.CodigoEmpresa AND FC.CodigoFuncContr = C.CodigoFuncContr
  AND FC.DataInicial = (SELECT max(DataInicial) FROM FuncCargo
    WHERE CodigoEmpresa = C.CodigoEmpresa AND CodigoFuncContr = C.CodigoFuncContr
      AND DataInicial <= max(K.Data, C.DataAdm))
LEFT JOIN FuncSalario FS ON FS.CodigoEmpresa = C.CodigoEmpresa AND FS.CodigoFuncContr = C.CodigoFuncContr
  AND (FS.DataInicial, FS.Seq) = (SELECT DataInicial, Seq FROM FuncSalario
    WHERE CodigoEmpresa = C.CodigoEmpresa AND CodigoFuncContr = C.CodigoFuncContr
      AND DataInicial <= max(K.Data, C.DataAdm)
    ORDER BY DataInicial DESC, Seq DESC LIMIT 1)
LEFT JOIN FuncEscala FE ON FE.CodigoEmpresa = C.CodigoEmpresa AND FE.CodigoFuncContr = C.CodigoFuncContr
  AND FE.DataInicial = (SELECT max(DataInicial) FROM FuncEscala
    WHERE CodigoEmpresa = C.CodigoEmpresa AND CodigoFuncContr = C.CodigoFuncContr
      AND DataInicial <= max(K.Data, C.DataAdm))
LEFT JOIN FuncCTPS CT ON CT.CodigoEmpresa = C.CodigoEmpresa AND CT.CodigoFuncContr = C.CodigoFuncContr
  AND CT.DataInicial = (SELECT max(DataInicial) FROM FuncCTPS
    WHERE CodigoEmpresa = C.CodigoEmpresa AND CodigoFuncContr = C.CodigoFuncContr
      AND DataInicial <= max(K.Data, C.DataAdm))
LEFT JOIN FuncSindicato FN ON FN.CodigoEmpresa = C.CodigoEmpresa AND FN.CodigoFuncContr = C.CodigoFuncContr
  AND FN.DataInicial = (SELECT max(DataInicial) FROM FuncSindicato
    WHERE CodigoEmpresa = C.CodigoEmpresa AND CodigoFuncContr = C.CodigoFuncContr
      AND DataInicial <= max(K.Data, C.DataAdm))
LEFT JOIN VEstab E ON E.CodigoEmpresa = C.CodigoEmpresa AND E.CodigoEstab = FL.CodigoEstab
LEFT JOIN Organograma O
  ON O.CodigoEmpresa = C.CodigoEmpresa AND O.CodigoEstab = FL.CodigoEstab AND O.ClassifOrgan = FL.ClassifOrgan
LEFT JOIN Cargo CA ON CA.CodigoCargo = FC.CodigoCargo
LEFT JOIN Funcao FU ON FU.CodigoFuncao = FC.CodigoFuncao
LEFT JOIN Escala ES ON ES.CodigoEscala = FE.CodigoEscala
LEFT JOIN Sindicato S ON S.CodigoSind = FN.CodigoSind;

-- The periods that make up one payroll. The user names a period of the active company, PerCalculoAtivo of EmpresaAtiva;
-- every other company contributes its periods of the same competence and type.
CREATE VIEW VPeriodoDaFolha AS
SELECT A.CodigoEmpresa AS EmpresaAtiva, A.CodigoPerCalculo AS PerCalculoAtivo, P.*
FROM PeriodoCalculo A
JOIN PeriodoCalculo P ON P.Compet = A.Compet AND P.CodigoTipoCalc = A.CodigoTipoCalc
  AND (P.CodigoEmpresa <> A.CodigoEmpresa OR P.CodigoPerCalculo = A.CodigoPerCalculo);

-- Every calculated contract of every period, with the history rows that its calculation used.
CREATE VIEW VFuncionarioCalculo AS
SELECT
  C.*,
  PC.CodigoPerCalculo,
  PC.CodigoTipoCalc,
  PC.Compet,
  PC.DataInicialFolha,
  PC.DataFinalFolha,
  PC.DataPgto,
  TC.DescrTipoCalc,
  FP.DataPgtoFolha,
  FP.DependIR,
  FP.DependSF,
  FL.CodigoEstab,
  FL.ClassifOrgan,
  FL.DataTransf,
  FL.TipoTransf,
  FL.TipoAdmCaged,
  FL.CodigoCentroCusto,
  FL.CodigoLocalCtb,
  O.DescrOrgan,
  E.NomeEstab,
  E.ApelidoEstab,
  E.TipoInscr,
  E.InscrFederal,
  E.DescrTipoLograd,
  E.EnderecoEstab,
  E.NumEnderEstab,
  E.ComplEnderEstab,
  E.BairroEnderEstab,
  E.CepEnderEstab,
  E.NomeMunic,
  E.SiglaEstado,
  E.NomePreposto,
  FC.CodigoCargo,
  FC.CodigoFuncao,
  FC.DataInicial AS DataInicialFC,
  CA.DescrCargo,
  CA.CBO,
  FU.DescrFuncao,
  FS.TipoSalario,
  FS.ValorSal,
  FS.ComplSal,
  FS.AntecSal,
  FS.DataInicial AS DataInicialFS,
  FS.Seq AS SeqFuncSalario,
  FE.CodigoEscala,
  FE.DataInicial AS DataInicialFE,
  ES.DescrEscala,
  ES.CargaHorMensal,
  ES.CargaHorSemanal,
  ES.CargaHorDiaria,
  CT.NumeroCTPS,
  CT.SerieCTPS,
  CT.SiglaEstadoCTPS,
  S.NomeSind,
  FP.CodigoSind,
  coalesce((SELECT TipoQuebraCaixa FROM SindConvencao
            WHERE CodigoSind = FP.CodigoSind AND DataInicial <= PC.DataFinalFolha
            ORDER BY DataInicial DESC LIMIT 1), 0) AS TipoQuebraCaixa
FROM PeriodoCalculo PC
JOIN FuncPerCalculo FP ON FP.CodigoEmpresa = PC.CodigoEmpresa AND FP.CodigoPerCalculo = PC.CodigoPerCalculo
JOIN VContrato C ON C.CodigoEmpresa = FP.CodigoEmpresa AND C.CodigoFuncContr = FP.CodigoFuncContr
LEFT JOIN TipoCalculo TC ON TC.CodigoTipoCalc = PC.CodigoTipoCalc
LEFT JOIN FuncLocal FL ON FL.CodigoEmpresa = C.CodigoEmpresa AND FL.CodigoFuncContr = C.CodigoFuncContr
  AND FL.DataTransf = FP.DataLocal
LEFT JOIN FuncCargo FC ON FC.CodigoEmpresa = C.CodigoEmpresa AND FC.CodigoFuncContr = C.CodigoFuncContr
  AND FC.DataInicial = FP.DataCargo
LEFT JOIN FuncSalario FS ON FS.CodigoEmpresa = C.CodigoEmpresa AND FS.CodigoFuncContr = C.CodigoFuncContr
  AND FS.DataInicial = FP.DataSalario AND FS.Seq = FP.SeqFuncSalario
LEFT JOIN FuncEscala FE ON FE.CodigoEmpresa = C.CodigoEmpresa AND FE.CodigoFuncContr = C.CodigoFuncContr
  AND FE.DataInicial = (SELECT max(DataInicial) FROM FuncEscala
    WHERE CodigoEmpresa = C.CodigoEmpresa AND CodigoFuncContr = C.CodigoFuncContr
      AND DataInicial <= PC.DataFinalFolha)
LEFT JOIN FuncCTPS CT ON CT.CodigoEmpresa = C.CodigoEmpresa AND CT.CodigoFuncContr = C.CodigoFuncContr
  AND CT.DataInicial = (SELECT max(DataInicial) FROM FuncCTPS
    WHERE CodigoEmpresa = C.CodigoEmpresa AND CodigoFuncContr = C.CodigoFuncContr
      AND DataInicial <= PC.DataFinalFolha)
LEFT JOIN VEstab E ON E.CodigoEmpresa = C.CodigoEmpresa AND E.CodigoEstab = FL.CodigoEstab
LEFT JOIN Organograma O
  ON O.CodigoEmpresa = C.CodigoEmpresa AND O.CodigoEstab = FL.CodigoEstab AND O.ClassifOrgan = FL.ClassifOrgan
LEFT JOIN Cargo CA ON CA.CodigoCargo = FC.CodigoCargo
LEFT JOIN Funcao FU ON FU.CodigoFuncao = FC.CodigoFuncao
LEFT JOIN Escala ES ON ES.CodigoEscala = FE.CodigoEscala
LEFT JOIN Sindicato S ON S.CodigoSind = FP.CodigoSind;

-- The day on which a termination ending on `DataResc` is paid at an establishment: within ten days of its end,
-- counting the end itself, on the last of them that is neither a Sunday nor one of the establishment's holidays, never
-- later. The termination's screen derives it so, and the demo's terminations and notices are paid on it. Fix
-- `DataResc` with `=`, and the establishment.
CREATE VIEW VDataPgtoRescisao AS
WITH DaysAfter(Days) AS (VALUES (0), (1), (2), (3), (4), (5), (6), (7), (8), (9))
SELECT E.CodigoEmpresa, E.CodigoEstab, K.Data AS DataResc,
       (SELECT max(Day) FROM (SELECT date(K.Data, '+' || Days || ' days') AS Day FROM DaysAfter)
        WHERE strftime('%w', Day) <> '0'
          AND NOT EXISTS (SELECT 1 FROM VFeriadoEstab H
                          WHERE H.CodigoEmpresa = E.CodigoEmpresa AND H.CodigoEstab = E.CodigoEstab
                            AND H.Data = Day)) AS DataPgtoResc
FROM Calendario K
CROSS JOIN Estab E;

-- Each change of a contract's establishment after its hire: a workplace row of kind 1 whose establishment differs from
-- that of the row before it, with the establishment left and the day of the change. Filter `DataTransf`.
CREATE VIEW VTransferenciaEstab AS
SELECT L.CodigoEmpresa, L.CodigoFuncContr, A.CodigoEstab AS CodigoEstabOrigem, L.CodigoEstab, L.DataTransf
FROM FuncLocal L
JOIN FuncContrato C ON C.CodigoEmpresa = L.CodigoEmpresa AND C.CodigoFuncContr = L.CodigoFuncContr
JOIN FuncLocal A ON A.CodigoEmpresa = L.CodigoEmpresa AND A.CodigoFuncContr = L.CodigoFuncContr
  AND A.DataTransf = (SELECT max(B.DataTransf) FROM FuncLocal B WHERE B.CodigoEmpresa = L.CodigoEmpresa
                        AND B.CodigoFuncContr = L.CodigoFuncContr AND B.DataTransf < L.DataTransf)
WHERE L.TipoTransf = 1 AND L.DataTransf > C.DataAdm AND A.CodigoEstab <> L.CodigoEstab;
