-- The employer unions of the establishments and the bands of their yearly contribution by capital stock.

INSERT INTO TabelaPatronal (CodigoTabelaPatronal, DescrTabelaPatronal) VALUES
  (1, 'Indústria'), (2, 'Comércio e Serviços');

-- The industry's table was raised in 2026; the services' table holds since 2025.
INSERT INTO FaixaPatronal (CodigoTabelaPatronal, DataInicial, LimiteDe, LimiteAte, Aliquota, ParcelaAdic) VALUES
  (1, '2025-01-01', 0, 30000, 0, 220),
  (1, '2025-01-01', 30000.01, 240000, 0.8, 0),
  (1, '2025-01-01', 240000.01, 2400000, 0.2, 1320),
  (1, '2025-01-01', 2400000.01, 999999999.99, 0.1, 3720),
  (1, '2026-01-01', 0, 30000, 0, 240),
  (1, '2026-01-01', 30000.01, 240000, 0.8, 0),
  (1, '2026-01-01', 240000.01, 2400000, 0.2, 1440),
  (1, '2026-01-01', 2400000.01, 999999999.99, 0.1, 3840),
  (2, '2025-01-01', 0, 20000, 0, 150),
  (2, '2025-01-01', 20000.01, 200000, 0.75, 0),
  (2, '2025-01-01', 200000.01, 999999999.99, 0.25, 1000);

INSERT INTO Sindicato (CodigoSind, NomeSind, InscrFederalSind, CodigoEntid, MesDataBase, SiglaSind, CodigoTipoLograd,
                       EnderSind, ComplEnder, BairroSind, SiglaEstado, CodigoMunic, CepSind, CodigoTabelaPatronal)
VALUES
  (11, 'Sindicato das Indústrias Metalúrgicas do Paraná', '71.543.210/0001-74', '001.002.003.00001-7', 3,
   'SIMEPAR', 2, 'Cândido de Abreu, 200', '5º andar', 'Centro Cívico', 'PR', 1, '80530-902', 1),
  (12, 'Sindicato das Escolas Particulares da Ilha', '72.432.109/0001-09', '001.002.004.00002-5', 2, 'SINEPI', 1,
   'Felipe Schmidt, 390', NULL, 'Centro', 'SC', 1, '88010-001', 2),
  (13, 'Sindicato das Empresas de Asseio de São Paulo', '73.321.098/0001-52', '001.002.005.00003-3', 1, 'SEASP', 2,
   'Paulista, 1009', 'Conj. 41', 'Bela Vista', 'SP', 1, '01311-100', 2),
  (14, 'Sindicato das Empresas de Serviços Terceirizados', '74.210.987/0001-05', '001.002.006.00004-1', 1,
   'SINSERT', 1, 'Líbero Badaró, 152', NULL, 'Centro', 'SP', 1, '01008-000', 2);

UPDATE Sindicato SET SiglaSind = CASE CodigoSind WHEN 1 THEN 'METALPLAN' WHEN 2 THEN 'SINEDIL' WHEN 3 THEN 'SIASCOV'
                                                 WHEN 4 THEN 'SINDOMEST' END
WHERE CodigoSind <= 4;

UPDATE Estab SET EMail = CASE CodigoEmpresa WHEN 1 THEN 'fiscal@pinhao.example' WHEN 2 THEN 'secretaria@marealta.example'
                                            ELSE 'fiscal@sabia.example' END;

-- The cleaning contractor's head office splits its capital between two unions; its Jundiaí branch has none. The
-- factory's second plant moved to the metal union in 2026.
INSERT INTO EstabSind (CodigoEmpresa, CodigoEstab, CodigoSind, DataInicial, DataFinal, CapitalSocialSind) VALUES
  (1, 1, 11, '2005-03-01', NULL, NULL),
  (1, 2, 13, '2010-08-02', '2025-12-31', NULL),
  (1, 2, 11, '2026-01-01', NULL, NULL),
  (2, 1, 12, '2008-02-01', NULL, NULL),
  (3, 1, 13, '2009-06-01', NULL, 80000),
  (3, 1, 14, '2015-01-01', NULL, 40000);

-- Each link pays its union's contribution of the year by 31 January, or on the last working day before it, by the band
-- of the version in force in which the capital of the link falls: the band's rate of that capital plus its portion, as
-- the contribution statement works it out.
WITH Link AS (
  SELECT ES.CodigoEmpresa, ES.CodigoEstab, ES.CodigoSind, S.CodigoTabelaPatronal,
         coalesce(ES.CapitalSocialSind, E.CapitalSocial, 0) AS Capital,
         (SELECT total(CapitalSocial) FROM Estab WHERE CodigoEmpresa = ES.CodigoEmpresa) AS CapitalEmpresa
  FROM EstabSind ES
  JOIN Estab E ON E.CodigoEmpresa = ES.CodigoEmpresa AND E.CodigoEstab = ES.CodigoEstab
  JOIN Sindicato S ON S.CodigoSind = ES.CodigoSind
  WHERE ES.DataInicial <= '2026-01-31' AND (ES.DataFinal IS NULL OR ES.DataFinal >= '2026-01-31'))
INSERT INTO DebitoSindical (CodigoEmpresa, CodigoEstab, TipoDebito, CodigoImposto, CodigoSind, DataLctoCtr, DataFinal,
                            DataVencimento, CapitalEmpresa, CapitalEstab, BaseContrib, ValorDebito)
SELECT L.CodigoEmpresa, L.CodigoEstab, 1, 8001, L.CodigoSind, '2026-01-01', '2026-01-31',
       (SELECT Workday FROM DemoWorkday WHERE Data = '2026-01-31'),
       L.CapitalEmpresa, L.Capital, L.Capital, round(L.Capital * F.Aliquota / 100 + F.ParcelaAdic, 2)
FROM Link L
JOIN FaixaPatronal F ON F.CodigoTabelaPatronal = L.CodigoTabelaPatronal
  AND F.DataInicial = (SELECT max(DataInicial) FROM FaixaPatronal
                       WHERE CodigoTabelaPatronal = L.CodigoTabelaPatronal AND DataInicial <= '2026-01-31')
  AND L.Capital BETWEEN F.LimiteDe AND F.LimiteAte;
