-- What a payroll office puts into a database that create-db made, following docs/database.md: one company, three
-- employees and the events of their vacations and terminations, each with its TRCT field and its group on the
-- termination statement, where the FGTS is not shown. The law's rows (causes, tax tables, the TRCT's codes) come with
-- create-db.
INSERT INTO Municipio (SiglaEstado, CodigoMunic, NomeMunic, CepMunic) VALUES ('PR', 4106902, 'Curitiba', '80000-000');
INSERT INTO TipoLogradouro (CodigoTipoLograd, DescrTipoLograd) VALUES (1, 'Rua');
INSERT INTO Motivo (CodigoMotivo, DescrMotivo) VALUES (1, 'Admissão');
INSERT INTO Cargo (CodigoCargo, DescrCargo, CBO) VALUES (1, 'Auxiliar Administrativo', '411005');
INSERT INTO Sindicato (CodigoSind, NomeSind, CodigoEntid, InscrFederalSind) VALUES
  (1, 'Sindicato dos Comerciários', '914.001.002.00011-8', '76.543.210/0001-55');
INSERT INTO TipoCalculo (CodigoTipoCalc, DescrTipoCalc) VALUES (1, 'Mensal'), (60, 'Rescisão');
INSERT INTO TipoContrato (CodigoTipoContr, TipoContr, DescrTipoContr, ConstaCaged, CodigoTabINSS,
  CodigoTipoContrHomolognet, DescrTipoContrHomolognet) VALUES
  (1, '01', 'Empregado', 1, 1, 1, 'Contrato de trabalho por prazo indeterminado');
INSERT INTO Escala (CodigoEscala, DescrEscala, CargaHorMensal, CargaHorSemanal, CargaHorDiaria) VALUES
  (1, 'Comercial', 13200, 2640, 440);
INSERT INTO Horario (CodigoHorario, DescrHorario, TipoHorario) VALUES (1, 'Integral', 1), (2, 'Manhã', 1), (3, 'DSR', 5);
INSERT INTO HorarioDetalhe (CodigoHorario, Seq, HoraEntrada, HoraSaida, NumeroHoras) VALUES
  (1, 1, 480, 720, 240), (1, 2, 780, 1020, 240), (2, 1, 480, 720, 240);
INSERT INTO EscalaDetalhe (CodigoEscala, Seq, DiaSemana, CodigoHorario) VALUES
  (1, 1, 2, 1), (1, 2, 3, 1), (1, 3, 4, 1), (1, 4, 5, 1), (1, 5, 6, 1), (1, 6, 7, 2), (1, 7, 1, 3);

INSERT INTO Evento (CodigoEvento, DescrEvento, TipoEvento, CodigoEstrut, CodigoProced, ReferEvento, IncideINSS,
  IncideIRRF, IncideFGTS, CodigoEventoHomolognet, ClassifRescisao, RemunRescisao) VALUES
  (1, 'Horas Normais', 1, '01.01.01.01', 1, 1, 1, 1, 1, NULL, NULL, 0),
  (70, 'Férias', 1, '03.02.01.01', 0, 2, 1, 1, 1, NULL, NULL, 0),
  (71, 'Média de Horas nas Férias', 1, '03.02.11.01', 0, 3, 1, 1, 1, NULL, NULL, 0),
  (72, 'Média de Valores nas Férias', 1, '03.02.07.01', 0, 3, 1, 1, 1, NULL, NULL, 0),
  (73, '1/3 de Férias', 1, '03.02.50.01', 0, 3, 1, 1, 1, NULL, NULL, 0),
  (80, 'Saldo de Salário', 1, '05.01.01.01', 1, 2, 1, 1, 1, 30050, 10, 1),
  (81, 'Aviso Prévio Indenizado', 1, '05.02.01.01', 0, 2, 0, 0, 1, 30069, 11, 0),
  (82, '13º Salário Proporcional', 1, '05.12.01.01', 0, 6, 1, 1, 1, 30063, 13, 0),
  (83, '13º sobre Aviso', 1, '05.12.02.01', 0, 6, 1, 1, 1, 30070, 13, 0),
  (84, 'Férias Proporcionais', 1, '05.13.01.01', 0, 6, 0, 0, 0, 30065, 14, 0),
  (85, '1/3 de Férias Proporcionais', 1, '05.13.50.01', 0, 3, 0, 0, 0, 30068, 14, 0),
  (86, 'Férias Vencidas', 1, '05.10.01.01', 0, 2, 0, 0, 0, 30066, 14, 0),
  (87, '1/3 de Férias Vencidas', 1, '05.10.50.01', 0, 3, 0, 0, 0, 30068, 14, 0),
  (900, 'INSS', 3, '98.02.01', 0, 5, 0, 0, 0, 30112, 16, 0),
  (901, 'INSS sobre Férias', 3, '98.02.03', 0, 5, 0, 0, 0, NULL, NULL, 0),
  (902, 'INSS sobre 13º', 3, '98.02.04', 0, 5, 0, 0, 0, 30112, 16, 0),
  (910, 'IRRF', 3, '98.03.01', 0, 5, 0, 0, 0, 30114, 16, 0),
  (911, 'IRRF sobre Férias', 3, '98.03.02', 0, 5, 0, 0, 0, NULL, NULL, 0),
  (912, 'IRRF sobre 13º', 3, '98.03.03', 0, 5, 0, 0, 0, 30114, 16, 0),
  (920, 'FGTS', 4, '98.01.01', 82, 5, 0, 0, 0, NULL, 17, 0),
  (921, 'FGTS sobre 13º', 4, '98.01.04', 82, 5, 0, 0, 0, NULL, 17, 0),
  (922, 'Multa do FGTS', 4, '98.01.10', 0, 5, 0, 0, 0, NULL, 17, 0),
  (5002, 'Salário Nominal', 7, NULL, 0, 1, 0, 0, 0, NULL, NULL, 0),
  (5015, 'Salário Mínimo', 7, NULL, 0, 3, 0, 0, 0, NULL, NULL, 0),
  (5020, 'Líquido', 7, NULL, 0, 3, 0, 0, 0, NULL, NULL, 0),
  (5021, 'Total de Proventos', 7, NULL, 0, 3, 0, 0, 0, NULL, NULL, 0),
  (5022, 'Total de Vantagens', 7, NULL, 0, 3, 0, 0, 0, NULL, NULL, 0),
  (5023, 'Total de Descontos', 7, NULL, 0, 3, 0, 0, 0, NULL, NULL, 0);

INSERT INTO Empresa (CodigoEmpresa, NomeEmpresa) VALUES (1, 'Comércio Araucária Ltda');
INSERT INTO CfgEmpresaPyx (CodigoEmpresa) VALUES (1);
INSERT INTO CfgEmpresaPyxOpcao (CodigoEmpresa, DataOpcao, PorteEmp) VALUES (1, '2020-01-01', 1);
INSERT INTO Estab (CodigoEmpresa, CodigoEstab, NomeEstab, ApelidoEstab, InscrFederal, TipoInscr, CodigoTipoLograd,
  EnderecoEstab, NumEnderEstab, BairroEnderEstab, CepEnderEstab, SiglaEstado, CodigoMunic, CodigoAtivFederal) VALUES
  (1, 1, 'Comércio Araucária - Matriz', 'Matriz', '11.222.333/0001-81', 2, 1, 'das Flores', '100', 'Centro',
   '80010-000', 'PR', 4106902, '4711-3/02');
INSERT INTO CfgEstabPyx (CodigoEmpresa, CodigoEstab) VALUES (1, 1);
INSERT INTO Organograma (CodigoEmpresa, CodigoEstab, ClassifOrgan, DescrOrgan) VALUES (1, 1, '1', 'Loja');

INSERT INTO FuncPessoa (CodigoFuncPessoa, NomeFunc, DataNasc, Sexo, CPFFunc, PISFunc, NomeMae) VALUES
  (1, 'Ana Souza', '1990-06-15', 2, '52998224725', '12345678900', 'Maria Souza'),
  (2, 'Bruno Lima', '1985-03-02', 1, '11144477735', '12345678901', 'Joana Lima'),
  (3, 'Carla Reis', '1995-11-20', 2, '39053344705', '12345678902', 'Rita Reis');
INSERT INTO FuncContrato (CodigoEmpresa, CodigoFuncContr, CodigoFuncPessoa, CodigoTipoContr, CategESocial,
  FormaCalculo, DataAdm) VALUES
  (1, 1, 1, 1, 101, 1, '2024-02-01'), (1, 2, 2, 1, 101, 1, '2023-05-02'), (1, 3, 3, 1, 101, 1, '2025-03-03');
INSERT INTO FuncLocal (CodigoEmpresa, CodigoFuncContr, DataTransf, CodigoEstab, ClassifOrgan)
  SELECT CodigoEmpresa, CodigoFuncContr, DataAdm, 1, '1' FROM FuncContrato;
INSERT INTO FuncCargo (CodigoEmpresa, CodigoFuncContr, DataInicial, CodigoCargo, CodigoMotivo)
  SELECT CodigoEmpresa, CodigoFuncContr, DataAdm, 1, 1 FROM FuncContrato;
INSERT INTO FuncSalario (CodigoEmpresa, CodigoFuncContr, DataInicial, DataEfeito, TipoSalario, ValorSal, CodigoMotivo)
  SELECT CodigoEmpresa, CodigoFuncContr, DataAdm, DataAdm, 1, 2000 + 1000 * CodigoFuncContr, 1 FROM FuncContrato;
INSERT INTO FuncEscala (CodigoEmpresa, CodigoFuncContr, DataInicial, CodigoEscala)
  SELECT CodigoEmpresa, CodigoFuncContr, DataAdm, 1 FROM FuncContrato;
INSERT INTO FuncSindicato (CodigoEmpresa, CodigoFuncContr, DataInicial, CodigoSind)
  SELECT CodigoEmpresa, CodigoFuncContr, DataAdm, 1 FROM FuncContrato;
INSERT INTO FuncCTPS (CodigoEmpresa, CodigoFuncContr, DataInicial, NumeroCTPS, SerieCTPS, SiglaEstadoCTPS)
  SELECT CodigoEmpresa, CodigoFuncContr, DataAdm, '123456' || CodigoFuncContr, '0010', 'PR' FROM FuncContrato;

-- Each contract's accrual periods, the first of each open since it has not been taken.
INSERT INTO PeriodoAquis (CodigoEmpresa, CodigoFuncContr, DataInicial, DataFinal, SitPeriodo) VALUES
  (1, 1, '2025-02-01', '2026-01-31', 1), (1, 1, '2026-02-01', '2027-01-31', 1),
  (1, 2, '2025-05-02', '2026-05-01', 1), (1, 2, '2026-05-02', '2027-05-01', 1),
  (1, 3, '2026-03-03', '2027-03-02', 1);
