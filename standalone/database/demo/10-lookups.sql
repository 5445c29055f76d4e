-- The demo payroll is fictional and deterministic: every value follows from an employee's row number.
-- This file holds the lists that all companies share. docs/database.md describes the stages.

PRAGMA cache_size = -200000;
PRAGMA temp.cache_size = -200000;

INSERT INTO Municipio (SiglaEstado, CodigoMunic, NomeMunic, CepMunic) VALUES
  ('PR', 1, 'Curitiba', '80000-000'),
  ('PR', 2, 'São José dos Pinhais', '83000-000'),
  ('SC', 1, 'Florianópolis', '88000-000'),
  ('SP', 1, 'São Paulo', '01000-000'),
  ('SP', 2, 'Jundiaí', '13200-000');

INSERT INTO TipoLogradouro (CodigoTipoLograd, DescrTipoLograd) VALUES
  (1, 'Rua'), (2, 'Avenida'), (3, 'Travessa'), (4, 'Rodovia');

INSERT INTO Banco (CodigoBanco, NomeBanco) VALUES (901, 'Banco Araucária do Sul'), (902, 'Banco Ipê');
INSERT INTO Agencia (CodigoBanco, NumeroAgencia, DigitoAgencia, NomeAgencia) VALUES
  (901, 1201, '4', 'Centro'), (901, 1202, '2', 'Estação'), (902, 1201, '7', 'Praça da Sé'), (902, 1202, '5', 'Jardins');

INSERT INTO AtivFederal (CodigoAtivFederal, DescrAtivFederal, PercParteSAT) VALUES
  ('2511-0/00', 'Fabricação de estruturas metálicas', 3),
  ('8520-1/00', 'Ensino médio', 1),
  ('8121-4/00', 'Limpeza em prédios e em domicílios', 3);

INSERT INTO Motivo (CodigoMotivo, DescrMotivo) VALUES
  (1, 'Admissão'), (2, 'Acordo coletivo'), (3, 'Promoção'), (4, 'Transferência');

INSERT INTO Cargo (CodigoCargo, DescrCargo, CBO) VALUES
  (1, 'Auxiliar Administrativo', '411005'),
  (2, 'Analista Financeiro', '252545'),
  (3, 'Professor', '232115'),
  (4, 'Soldador', '724315'),
  (5, 'Operador de Máquinas', '721215'),
  (6, 'Supervisor de Produção', '720210'),
  (7, 'Almoxarife', '414105'),
  (8, 'Vendedor', '521110'),
  (9, 'Diretor Administrativo', '123105'),
  (10, 'Coordenador Pedagógico', '239405'),
  (11, 'Auxiliar de Limpeza', '514320'),
  (12, 'Porteiro', '517410'),
  (13, 'Gerente de Contratos', '142105'),
  (14, 'Aprendiz Administrativo', '411010'),
  (15, 'Estagiário', '411010'),
  (16, 'Eletricista', '715615');

INSERT INTO Funcao (CodigoFuncao, DescrFuncao) VALUES (1, 'Execução'), (2, 'Liderança de Equipe');

INSERT INTO Sindicato (CodigoSind, NomeSind, MesDataBase) VALUES
  (1, 'Sindicato dos Metalúrgicos do Planalto', 5),
  (2, 'Sindicato dos Educadores da Ilha', 5),
  (3, 'Sindicato do Asseio e Conservação do Vale', 5);
INSERT INTO SindConvencao (CodigoSind, DataInicial, PisoSalarial) SELECT CodigoSind, '2025-05-01', 1700 FROM Sindicato;
-- The notice that the employer gives: 30 days and 3 more for each full year of service, 90 from the twentieth year.
WITH RECURSIVE Years(AnosTrab) AS (SELECT 0 UNION ALL SELECT AnosTrab + 1 FROM Years WHERE AnosTrab < 20)
INSERT INTO SindAviso (CodigoSind, TipoAviso, AnosTrab, Dias) SELECT CodigoSind, 1, AnosTrab, 30 + 3 * AnosTrab
FROM Sindicato, Years;

INSERT INTO TipoContrato (CodigoTipoContr, TipoContr, DescrTipoContr, ConstaCaged, CodigoTabINSS) VALUES
  (1, '01', 'Empregado', 1, 1),
  (4, '04', 'Diretor', 0, 2),
  (5, '05', 'Estagiário', 0, NULL),
  (7, '07', 'Aprendiz', 1, 1),
  (8, '08', 'Diretor com FGTS', 0, 2),
  (9, '09', 'Intermitente', 1, 1),
  (11, '11', 'Autônomo', 0, 2);

INSERT INTO TipoCalculo (CodigoTipoCalc, DescrTipoCalc) VALUES
  (1, 'Mensal'), (7, 'Complementar'), (10, 'Adiantamento'), (12, 'Participação nos Lucros'),
  (20, 'Adiantamento 13º Salário'), (21, '13º Salário');

INSERT INTO Escala (CodigoEscala, DescrEscala, CargaHorMensal, CargaHorSemanal, CargaHorDiaria) VALUES
  (1, 'Comercial - segunda a sábado', 13200, 2640, 440),
  (2, 'Fábrica - sábado compensado', 13200, 2640, 440),
  (3, 'Meio período - segunda a sexta', 6000, 1200, 200);
INSERT INTO Horario (CodigoHorario, DescrHorario, TipoHorario) VALUES
  (1, '08:00-12:00 13:00-17:00', 1), (2, '08:00-12:00', 1), (3, 'DSR', 5), (4, '07:00-11:30 12:30-16:48', 1),
  (5, 'Compensado', 4), (6, 'Folga', 2);
INSERT INTO HorarioDetalhe (CodigoHorario, Seq, HoraEntrada, HoraSaida, NumeroHoras) VALUES
  (1, 1, 480, 720, 240), (1, 2, 780, 1020, 240), (2, 1, 480, 720, 240), (4, 1, 420, 690, 270), (4, 2, 750, 1008, 258);
WITH Day(Seq) AS (VALUES (1), (2), (3), (4), (5), (6), (7)),
     Week(CodigoEscala, Weekday, Saturday) AS (VALUES (1, 1, 2), (2, 4, 5), (3, 2, 6))
INSERT INTO EscalaDetalhe (CodigoEscala, Seq, DiaSemana, CodigoHorario)
SELECT CodigoEscala, Seq, Seq % 7 + 1, CASE Seq WHEN 7 THEN 3 WHEN 6 THEN Saturday ELSE Weekday END FROM Week, Day;
