-- Each establishment's registered activity prevails. The factory also does machining, as a side line.

INSERT INTO CnaeEstab (CodigoEmpresa, CodigoEstab, CodigoAtivFederal, DataInicial)
SELECT CodigoEmpresa, CodigoEstab, CodigoAtivFederal, DataInicioAtiv FROM Estab;
INSERT INTO CnaeEstabPrepond (CodigoEmpresa, CodigoEstab, CodigoAtivFederal, DataInicial, DataIniPrepond)
SELECT CodigoEmpresa, CodigoEstab, CodigoAtivFederal, DataInicial, DataInicial FROM CnaeEstab;

INSERT INTO AtivFederal (CodigoAtivFederal, DescrAtivFederal, PercParteSAT)
VALUES ('2539-0/01', 'Serviços de usinagem, tornearia e solda', 3);
INSERT INTO CnaeEstab (CodigoEmpresa, CodigoEstab, CodigoAtivFederal, DataInicial)
VALUES (1, 2, '2539-0/01', '2018-01-01');
