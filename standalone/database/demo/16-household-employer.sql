-- A household that employs a domestic worker: a person, registered by her CPF, whose payroll is made as the companies'.

INSERT INTO Empresa (CodigoEmpresa, NomeEmpresa) VALUES (4, 'Marta Ribeiro Lopes');
INSERT INTO CfgEmpresaPyx (CodigoEmpresa, EmailDPO) VALUES (4, 'marta.lopes@correio.example');
INSERT INTO CfgEmpresaPyxOpcao (CodigoEmpresa, DataOpcao) VALUES (4, '2005-01-01');
INSERT INTO AtivFederal (CodigoAtivFederal, DescrAtivFederal, PercParteSAT) VALUES ('9700-5/00', 'Serviços domésticos', 0.8);
INSERT INTO Estab (CodigoEmpresa, CodigoEstab, NomeEstab, ApelidoEstab, TipoInscr, InscrFederal, CEI, CodigoAtivFederal,
                   CodigoTipoLograd,
                   EnderecoEstab, NumEnderEstab, ComplEnderEstab, BairroEnderEstab, CepEnderEstab, SiglaEstado,
                   CodigoMunic, DDDFone, NumeroFone, DataInicioAtiv) VALUES
  (4, 1, 'Marta Ribeiro Lopes', 'Residência', 1, '381.726.940-40', '41.203.01587/84', '9700-5/00', 1, 'das Hortênsias',
   '77', 'Casa 2', 'Mercês', '80810-240', 'PR', 1, 41, 35550600, '2019-03-01');
INSERT INTO CfgEstabPyx (CodigoEmpresa, CodigoEstab, NomePreposto) VALUES (4, 1, 'Marta Ribeiro Lopes');
INSERT INTO Organograma (CodigoEmpresa, CodigoEstab, ClassifOrgan, DescrOrgan) VALUES
  (4, 1, '1', 'Residência'), (4, 1, '1.01', 'Serviços Domésticos');
INSERT INTO CentroCusto (CodigoEmpresa, CodigoCentroCusto, DescrCentroCusto) VALUES (4, 1, 'Residência');
INSERT INTO LocalContabil (CodigoEmpresa, CodigoLocalCtb, DescrLocalCtb) VALUES (4, 1, 'Despesas Domésticas');
-- A domestic employer pays 8 % of the pay and 0.8 % for work accidents, and nothing to other entities.
INSERT INTO GPS (CodigoEmpresa, DataInicial, CodigoFPAS, PercParteEmp, PercParteSAT, PercAcrescFAP, PercParteTerc,
                 PercDirAuton, CodigoTerceiros) VALUES (4, '2025-01-01', 868, 8, 0.8, 1, 0, 0, '0000');
INSERT INTO PeriodoCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoTipoCalc, Compet, DataInicialFolha, DataFinalFolha,
                            DataPgto)
SELECT 4, 300 + Month, 1, Compet, Compet, LastDay, PayDay FROM DemoMonth;

INSERT INTO Cargo (CodigoCargo, DescrCargo, CBO) VALUES (17, 'Empregada Doméstica', '512105');
INSERT INTO Sindicato (CodigoSind, NomeSind, MesDataBase) VALUES (4, 'Sindicato das Trabalhadoras Domésticas', 5);
INSERT INTO SindConvencao (CodigoSind, DataInicial, PisoSalarial) VALUES (4, '2025-05-01', 1700);
INSERT INTO SindAviso (CodigoSind, TipoAviso, AnosTrab, Dias)
SELECT 4, TipoAviso, AnosTrab, Dias FROM SindAviso WHERE CodigoSind = 1;
