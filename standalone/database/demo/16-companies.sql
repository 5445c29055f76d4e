-- Three companies: a factory, a school, and a cleaning contractor that allocates its staff to service takers.

INSERT INTO Empresa (CodigoEmpresa, NomeEmpresa) VALUES
  (1, 'Metalúrgica Pinhão Ltda'), (2, 'Colégio Maré Alta Ltda'), (3, 'Sabiá Serviços Gerais Ltda');

INSERT INTO GrupoProcessam (CodigoGrupoProc, DescrGrupoProc) VALUES (1, 'Indústria e Serviços'), (2, 'Educação');
INSERT INTO GrupoEmpresa (CodigoGrupoProc, CodigoEmpresaProc) VALUES (1, 1), (1, 3), (2, 2);

INSERT INTO CfgEmpresaPyx (CodigoEmpresa, UtilFuncao, UtilCalcProf, UtilRateio, EmailDPO) VALUES
  (1, 1, 0, 0, 'privacidade@pinhao.example'),
  (2, 0, 1, 0, 'privacidade@marealta.example'),
  (3, 0, 0, 1, 'privacidade@sabia.example');
INSERT INTO CfgEmpresaPyxOpcao (CodigoEmpresa, DataOpcao) SELECT CodigoEmpresa, '2005-01-01' FROM Empresa;

INSERT INTO Estab (CodigoEmpresa, CodigoEstab, NomeEstab, ApelidoEstab, InscrFederal, CodigoAtivFederal,
                   CodigoTipoLograd, EnderecoEstab, NumEnderEstab, ComplEnderEstab, BairroEnderEstab, CepEnderEstab,
                   SiglaEstado, CodigoMunic, DDDFone, NumeroFone, CapitalSocial, DataInicioAtiv) VALUES
  (1, 1, 'Metalúrgica Pinhão - Matriz', 'Matriz', '91.472.583/0001-09', '2511-0/00',
   1, 'das Forjas', '1200', NULL, 'Cidade Industrial', '81350-010', 'PR', 1, 41, 35550100, 900000, '2005-03-01'),
  (1, 2, 'Metalúrgica Pinhão - Fábrica II', 'Fábrica II', '91.472.583/0002-90', '2511-0/00',
   4, 'do Contorno', '4500', 'Galpão 3', 'Guatupê', '83060-200', 'PR', 2, 41, 35550200, 0, '2010-08-02'),
  (2, 1, 'Colégio Maré Alta', 'Sede', '92.583.614/0001-61', '8520-1/00',
   2, 'das Gaivotas', '85', NULL, 'Trindade', '88036-100', 'SC', 1, 48, 35550300, 350000, '2008-02-01'),
  (3, 1, 'Sabiá Serviços - Matriz', 'Matriz', '93.614.725/0001-50', '8121-4/00',
   1, 'dos Ipês', '310', 'Sala 12', 'Lapa', '05065-010', 'SP', 1, 11, 35550400, 120000, '2009-06-01'),
  (3, 2, 'Sabiá Serviços - Jundiaí', 'Jundiaí', '93.614.725/0002-31', '8121-4/00',
   3, 'da Videira', '47', NULL, 'Centro', '13201-020', 'SP', 2, 11, 35550500, 0, '2011-04-01');
INSERT INTO CfgEstabPyx (CodigoEmpresa, CodigoEstab, NomePreposto)
SELECT CodigoEmpresa, CodigoEstab,
       CASE CodigoEmpresa WHEN 1 THEN 'Otávio Brandão' WHEN 2 THEN 'Cecília Furtado' ELSE 'Válter Nóbrega' END
FROM Estab;

-- Every establishment has the same administration (1); operations (2) differ by company.
WITH Unit(Company, ClassifOrgan, DescrOrgan) AS (VALUES
  (NULL, '1', 'Administração'), (NULL, '1.01', 'Gestão'), (NULL, '1.01.01', 'Diretoria'),
  (NULL, '1.01.02', 'Financeiro'), (NULL, '1.02', 'Comercial'), (NULL, '1.02.01', 'Atendimento'),
  (1, '2', 'Indústria'), (1, '2.01', 'Produção'), (1, '2.01.01', 'Solda'), (1, '2.01.02', 'Usinagem'),
  (1, '2.02', 'Logística'), (1, '2.02.01', 'Almoxarifado'),
  (2, '2', 'Ensino'), (2, '2.01', 'Educação Básica'), (2, '2.01.01', 'Ensino Fundamental'),
  (2, '2.01.02', 'Ensino Médio'), (2, '2.02', 'Apoio'), (2, '2.02.01', 'Coordenação'),
  (3, '2', 'Operações'), (3, '2.01', 'Contratos'), (3, '2.01.01', 'Limpeza'), (3, '2.01.02', 'Portaria'),
  (3, '2.02', 'Eventos'), (3, '2.02.01', 'Equipe Volante'))
INSERT INTO Organograma (CodigoEmpresa, CodigoEstab, ClassifOrgan, DescrOrgan)
SELECT CodigoEmpresa, CodigoEstab, ClassifOrgan, DescrOrgan
FROM Estab
JOIN Unit ON Company IS NULL OR Company = CodigoEmpresa;

-- One cost centre and one accounting place for each top unit, with its number.
INSERT INTO CentroCusto (CodigoEmpresa, CodigoCentroCusto, DescrCentroCusto)
SELECT CodigoEmpresa, ClassifOrgan, DescrOrgan FROM Organograma WHERE CodigoEstab = 1 AND length(ClassifOrgan) = 1;
INSERT INTO LocalContabil (CodigoEmpresa, CodigoLocalCtb, DescrLocalCtb)
SELECT CodigoEmpresa, CodigoCentroCusto, iif(CodigoCentroCusto = 1, 'Despesas Administrativas', 'Custos Operacionais')
FROM CentroCusto;

INSERT INTO OutraEmpresa (CodigoOutEmp, NomeOutEmp, FantOutEmp, InscrFederal, CodigoTipoLograd, EnderOutEmp,
                          NumeroEnder, BairroOutEmp, SiglaEstado, CodigoMunic) VALUES
  (101, 'Condomínio Torre Jequitibá', 'Torre Jequitibá', '94.725.836/0001-05', 2, 'das Nações', 900, 'Brooklin', 'SP', 1),
  (102, 'Hospital Vale Sereno S.A.', 'Vale Sereno', '95.836.147/0001-22', 1, 'da Saúde', 55, 'Anhangabaú', 'SP', 2),
  (201, 'Jatobá Saúde Ltda', 'Jatobá Saúde', '96.147.258/0001-94', 2, 'Central', 1500, 'Centro', 'PR', 1),
  (202, 'Sorriso Buriti Odontologia Ltda', 'Sorriso Buriti', '97.258.369/0001-30', 1, 'do Lago', 72, 'Centro', 'PR', 1);
INSERT INTO OutraEmpEmp (CodigoEmpresa, CodigoOutEmp, TipoOutEmp, PossuiGPS, CodigoTabGPS, CodigoLocalCtb) VALUES
  (3, 101, 1, 1, 1, 2), (3, 102, 1, 1, 1, 2);
INSERT INTO OutraEmpEmp (CodigoEmpresa, CodigoOutEmp, TipoOutEmp)
SELECT CodigoEmpresa, CodigoOutEmp, 4 FROM Empresa, OutraEmpresa WHERE CodigoOutEmp IN (201, 202);

-- The other entities: industry's 0079 (education, INCRA, SENAI, SESI, SEBRAE) and commerce's 0115 (with SENAC and SESC);
-- the school, in the simplified regime, declares none.
INSERT INTO GPS (CodigoEmpresa, DataInicial, CodigoFPAS, PercParteEmp, PercParteSAT, PercAcrescFAP, PercParteTerc,
                 PercDirAuton, CodigoTerceiros) VALUES
  (1, '2025-01-01', 507, 20, 3, 1.2, 5.8, 20, '0079'),
  (2, '2025-01-01', 574, 20, 1, 1, 4.5, 20, NULL),
  (3, '2025-01-01', 515, 20, 3, 1, 5.8, 20, '0115');

-- Each company numbers its periods in its own way: November 2026 is period 13, 113 and 213.
INSERT INTO PeriodoCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoTipoCalc, Compet, DataInicialFolha, DataFinalFolha,
                            DataPgto)
SELECT CodigoEmpresa, (CodigoEmpresa - 1) * 100 + Month, 1, Compet, Compet, LastDay, PayDay FROM Empresa, DemoMonth;
