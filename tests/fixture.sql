-- The base of every report test case. It is frozen: cases count on these rows, so a case adds what else it needs.
--
--   company 1 "Alfa"   establishments 1 "Alfa Matriz" and 2 "Alfa Filial"   March 2024 is its period 103
--   company 2 "Beta"   establishment 1 "Beta Matriz"                        March 2024 is its period 203
--   units, in each establishment   1 Operações > 1.01 Produção > 1.01.01 Montagem, 1.01.02 Pintura
--                                                1.02 Logística > 1.02.01 Expedição
--                                  2 Administração > 2.01 Financeiro > 2.01.01 Tesouraria
--
-- There are no employees. Two views exist only here, to add them in a line:
--
--   insert into Hire (CodigoEmpresa, CodigoFuncContr, NomeFunc, ValorSal) values (1, 7, 'Ana', 2200);
--   insert into Pay (CodigoEmpresa, CodigoFuncContr, CodigoEvento, ValorEvento) values (1, 7, 1, 2200);
--
-- Hire makes the person (CodigoFuncPessoa = company * 1000 + contract), the contract and its first history rows, all
-- dated on the hire. Only CodigoFuncContr is required; the rest default to
--   CodigoEmpresa 1, NomeFunc 'Empregado N', ValorSal 2200, TipoSalario 1, CodigoEstab 1, ClassifOrgan '1.01.01',
--   CodigoCargo 1, CodigoEscala 1, CodigoSind 1, CodigoTipoContr 1, CategESocial 101, FormaCalculo 1,
--   DataAdm '2020-01-06', DataNasc '1990-06-15', Sexo 1, CPFFunc '12345678909', DiaContrExp 0, DiaProrrogContrExp 0,
--   and no DataDem, NomeSocial or Chapeira.
-- Set anything else with an update of FuncPessoa or FuncContrato.
--
-- Pay makes one CalculoEvento row and, the first time, the contract's FuncPerCalculo row from the history in force at
-- the end of the period, so insert any history first. CodigoEmpresa defaults to 1, CodigoPerCalculo to the company's
-- March 2024, and ValorEvento, ReferEvento and BaseEvento to 0. It adds nothing up: pay 5020 to 5023 like any event.

INSERT INTO Municipio (SiglaEstado, CodigoMunic, NomeMunic, CepMunic) VALUES ('PR', 1, 'Curitiba', '80000-000');
INSERT INTO TipoLogradouro (CodigoTipoLograd, DescrTipoLograd) VALUES (1, 'Rua'), (2, 'Avenida');
INSERT INTO Banco (CodigoBanco, NomeBanco) VALUES (1, 'Banco Um');
INSERT INTO Agencia (CodigoBanco, NumeroAgencia, DigitoAgencia, NomeAgencia) VALUES (1, 1234, '5', 'Centro');
INSERT INTO Motivo (CodigoMotivo, DescrMotivo) VALUES
  (1, 'Admissão'), (2, 'Acordo coletivo'), (3, 'Promoção'), (4, 'Transferência');
INSERT INTO Cargo (CodigoCargo, DescrCargo, CBO) VALUES
  (1, 'Auxiliar', '411005'), (2, 'Analista', '252105'), (3, 'Professor', '232115');
INSERT INTO Sindicato (CodigoSind, NomeSind) VALUES (1, 'Sindicato Um');
INSERT INTO TipoCalculo (CodigoTipoCalc, DescrTipoCalc) VALUES
  (1, 'Mensal'), (7, 'Complementar'), (10, 'Adiantamento'), (12, 'Participação nos Lucros'),
  (20, 'Adiantamento 13º Salário'), (21, '13º Salário');

INSERT INTO TipoContrato (CodigoTipoContr, TipoContr, DescrTipoContr, ConstaCaged, CodigoTabINSS) VALUES
  (1, '01', 'Empregado', 1, 1),
  (4, '04', 'Diretor', 0, 2),
  (5, '05', 'Estagiário', 0, NULL),
  (7, '07', 'Aprendiz', 1, 1),
  (8, '08', 'Diretor com FGTS', 0, 2),
  (9, '09', 'Intermitente', 1, 1),
  (11, '11', 'Autônomo', 0, 2);

INSERT INTO Situacao (CodigoSit, TipoSit, DescrSit) VALUES
  (1, 1, 'Trabalhando'),
  (2, 2, 'Férias'),
  (3, 3, 'Auxílio Doença'),
  (4, 4, 'Acidente de Trabalho'),
  (6, 6, 'Licença Maternidade'),
  (7, 7, 'Rescisão'),
  (10, 10, 'Licença Médica'),
  (99, 99, 'Faltas');

-- Monday to Friday 08:00-12:00 and 13:00-17:00, Saturday 08:00-12:00, Sunday rest: 220 hours a month.
INSERT INTO Escala (CodigoEscala, DescrEscala, CargaHorMensal, CargaHorSemanal, CargaHorDiaria) VALUES
  (1, 'Comercial', 13200, 2640, 440);
INSERT INTO Horario (CodigoHorario, DescrHorario, TipoHorario) VALUES (1, 'Integral', 1), (2, 'Manhã', 1), (3, 'DSR', 5);
INSERT INTO HorarioDetalhe (CodigoHorario, Seq, HoraEntrada, HoraSaida, NumeroHoras) VALUES
  (1, 1, 480, 720, 240), (1, 2, 780, 1020, 240), (2, 1, 480, 720, 240);
INSERT INTO EscalaDetalhe (CodigoEscala, Seq, DiaSemana, CodigoHorario) VALUES
  (1, 1, 2, 1), (1, 2, 3, 1), (1, 3, 4, 1), (1, 4, 5, 1), (1, 5, 6, 1), (1, 6, 7, 2), (1, 7, 1, 3);

INSERT INTO Evento (CodigoEvento, DescrEvento, TipoEvento, CodigoEstrut, CodigoProced, ReferEvento) VALUES
  (1, 'Horas Normais', 1, '01.01.01.01', 1, 1),
  (10, 'Pró-Labore', 1, '01.01.20.01', 4, 2),
  (20, 'Horas Aula', 1, '01.01.04.01', 0, 1),
  (30, 'Horas Extras 50%', 1, '01.01.08.01', 0, 1),
  (150, 'Salário Família', 2, '96.02.01', 18, 6),
  (200, 'Faltas', 3, '02.05.01.01', 0, 1),
  (210, 'Adiantamento Salarial', 3, '97.03.01', 0, 3),
  (240, 'Plano de Saúde', 3, '97.09.01', 0, 3),
  (250, 'Pensão Judicial', 3, '97.02.01', 0, 3),
  (900, 'INSS', 3, '98.02.01', 0, 5),
  (910, 'IRRF', 3, '98.03.01', 0, 5),
  (920, 'FGTS', 4, '98.01.01', 82, 5),
  (5002, 'Salário Nominal', 7, NULL, 0, 1),
  (5015, 'Salário Mínimo', 7, NULL, 0, 3),
  (5020, 'Líquido', 7, NULL, 0, 3),
  (5021, 'Total de Proventos', 7, NULL, 0, 3),
  (5022, 'Total de Vantagens', 7, NULL, 0, 3),
  (5023, 'Total de Descontos', 7, NULL, 0, 3);

INSERT INTO Empresa (CodigoEmpresa, NomeEmpresa) VALUES (1, 'Alfa'), (2, 'Beta');
INSERT INTO CfgEmpresaPyx (CodigoEmpresa) VALUES (1), (2);
INSERT INTO Estab (CodigoEmpresa, CodigoEstab, NomeEstab, ApelidoEstab, InscrFederal, CodigoTipoLograd, EnderecoEstab,
                   NumEnderEstab, BairroEnderEstab, CepEnderEstab, SiglaEstado, CodigoMunic) VALUES
  (1, 1, 'Alfa Matriz', 'Matriz', '11.222.333/0001-81', 1, 'das Flores', '100', 'Centro', '80010-000', 'PR', 1),
  (1, 2, 'Alfa Filial', 'Filial', '11.222.333/0002-62', 2, 'Brasil', '200', 'Portão', '80020-000', 'PR', 1),
  (2, 1, 'Beta Matriz', 'Matriz', '11.444.777/0001-61', 1, 'do Sol', '300', 'Batel', '80030-000', 'PR', 1);
INSERT INTO CfgEstabPyx (CodigoEmpresa, CodigoEstab) SELECT CodigoEmpresa, CodigoEstab FROM Estab;

WITH Unit(ClassifOrgan, DescrOrgan) AS (VALUES
  ('1', 'Operações'), ('1.01', 'Produção'), ('1.01.01', 'Montagem'), ('1.01.02', 'Pintura'),
  ('1.02', 'Logística'), ('1.02.01', 'Expedição'),
  ('2', 'Administração'), ('2.01', 'Financeiro'), ('2.01.01', 'Tesouraria'))
INSERT INTO Organograma (CodigoEmpresa, CodigoEstab, ClassifOrgan, DescrOrgan)
SELECT CodigoEmpresa, CodigoEstab, ClassifOrgan, DescrOrgan FROM Estab, Unit;

INSERT INTO PeriodoCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoTipoCalc, Compet, DataInicialFolha, DataFinalFolha,
                            DataPgto) VALUES
  (1, 103, 1, '2024-03-01', '2024-03-01', '2024-03-31', '2024-04-05'),
  (2, 203, 1, '2024-03-01', '2024-03-01', '2024-03-31', '2024-04-05');

CREATE VIEW Hire (
  CodigoEmpresa, CodigoFuncContr, NomeFunc, NomeSocial, ValorSal, TipoSalario, CodigoEstab, ClassifOrgan, CodigoCargo,
  CodigoEscala, CodigoSind, CodigoTipoContr, CategESocial, FormaCalculo, DataAdm, DataDem, DataNasc, Sexo, CPFFunc,
  Chapeira, DiaContrExp, DiaProrrogContrExp
) AS SELECT 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 WHERE 0;

CREATE TRIGGER HireRows INSTEAD OF INSERT ON Hire
BEGIN
  INSERT INTO FuncPessoa (CodigoFuncPessoa, NomeFunc, NomeSocial, DataNasc, Sexo, CPFFunc)
  VALUES (coalesce(NEW.CodigoEmpresa, 1) * 1000 + NEW.CodigoFuncContr,
          coalesce(NEW.NomeFunc, 'Empregado ' || NEW.CodigoFuncContr), NEW.NomeSocial,
          coalesce(NEW.DataNasc, '1990-06-15'), coalesce(NEW.Sexo, 1), coalesce(NEW.CPFFunc, '12345678909'));
  INSERT INTO FuncContrato (CodigoEmpresa, CodigoFuncContr, CodigoFuncPessoa, CodigoTipoContr, CategESocial,
                            FormaCalculo, DataAdm, DataDem, Chapeira, DiaContrExp, DiaProrrogContrExp)
  VALUES (coalesce(NEW.CodigoEmpresa, 1), NEW.CodigoFuncContr,
          coalesce(NEW.CodigoEmpresa, 1) * 1000 + NEW.CodigoFuncContr, coalesce(NEW.CodigoTipoContr, 1),
          coalesce(NEW.CategESocial, 101), coalesce(NEW.FormaCalculo, 1), coalesce(NEW.DataAdm, '2020-01-06'),
          NEW.DataDem, NEW.Chapeira, coalesce(NEW.DiaContrExp, 0), coalesce(NEW.DiaProrrogContrExp, 0));
  INSERT INTO FuncLocal (CodigoEmpresa, CodigoFuncContr, DataTransf, CodigoEstab, ClassifOrgan)
  VALUES (coalesce(NEW.CodigoEmpresa, 1), NEW.CodigoFuncContr, coalesce(NEW.DataAdm, '2020-01-06'),
          coalesce(NEW.CodigoEstab, 1), coalesce(NEW.ClassifOrgan, '1.01.01'));
  INSERT INTO FuncCargo (CodigoEmpresa, CodigoFuncContr, DataInicial, CodigoCargo, CodigoMotivo)
  VALUES (coalesce(NEW.CodigoEmpresa, 1), NEW.CodigoFuncContr, coalesce(NEW.DataAdm, '2020-01-06'),
          coalesce(NEW.CodigoCargo, 1), 1);
  INSERT INTO FuncSalario (CodigoEmpresa, CodigoFuncContr, DataInicial, DataEfeito, TipoSalario, ValorSal, CodigoMotivo)
  VALUES (coalesce(NEW.CodigoEmpresa, 1), NEW.CodigoFuncContr, coalesce(NEW.DataAdm, '2020-01-06'),
          coalesce(NEW.DataAdm, '2020-01-06'), coalesce(NEW.TipoSalario, 1), coalesce(NEW.ValorSal, 2200), 1);
  INSERT INTO FuncEscala (CodigoEmpresa, CodigoFuncContr, DataInicial, CodigoEscala)
  VALUES (coalesce(NEW.CodigoEmpresa, 1), NEW.CodigoFuncContr, coalesce(NEW.DataAdm, '2020-01-06'),
          coalesce(NEW.CodigoEscala, 1));
  INSERT INTO FuncSindicato (CodigoEmpresa, CodigoFuncContr, DataInicial, CodigoSind)
  VALUES (coalesce(NEW.CodigoEmpresa, 1), NEW.CodigoFuncContr, coalesce(NEW.DataAdm, '2020-01-06'),
          coalesce(NEW.CodigoSind, 1));
  INSERT INTO FuncCTPS (CodigoEmpresa, CodigoFuncContr, DataInicial, NumeroCTPS, SerieCTPS, SiglaEstadoCTPS)
  VALUES (coalesce(NEW.CodigoEmpresa, 1), NEW.CodigoFuncContr, coalesce(NEW.DataAdm, '2020-01-06'),
          '1234567', '0010', 'PR');
END;

CREATE VIEW Pay (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEvento, ValorEvento, ReferEvento, BaseEvento)
AS SELECT 0, 0, 0, 0, 0, 0, 0 WHERE 0;

CREATE TRIGGER PayRows INSTEAD OF INSERT ON Pay
BEGIN
  INSERT OR IGNORE INTO FuncPerCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, DataLocal, DataCargo,
                                        DataSalario, SeqFuncSalario, CodigoSind, DataPgtoFolha)
  SELECT P.CodigoEmpresa, P.CodigoPerCalculo, F.CodigoFuncContr, F.DataTransf, F.DataInicialFC,
         F.DataInicialFS, F.SeqFuncSalario, F.CodigoSind, P.DataPgto
  FROM PeriodoCalculo P
  JOIN VFuncionarioNaData F ON F.CodigoEmpresa = P.CodigoEmpresa AND F.DataRef = P.DataFinalFolha
  WHERE P.CodigoEmpresa = coalesce(NEW.CodigoEmpresa, 1) AND F.CodigoFuncContr = NEW.CodigoFuncContr
    AND P.CodigoPerCalculo = coalesce(NEW.CodigoPerCalculo, coalesce(NEW.CodigoEmpresa, 1) * 100 + 3);
  INSERT INTO CalculoEvento (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEvento, ValorEvento, ReferEvento,
                             BaseEvento)
  VALUES (coalesce(NEW.CodigoEmpresa, 1), coalesce(NEW.CodigoPerCalculo, coalesce(NEW.CodigoEmpresa, 1) * 100 + 3),
          NEW.CodigoFuncContr, NEW.CodigoEvento, coalesce(NEW.ValorEvento, 0), coalesce(NEW.ReferEvento, 0),
          coalesce(NEW.BaseEvento, 0));
END;
