-- A self-employed electrician whom each company pays every month, always below the income-tax threshold.

INSERT INTO Terceiro (CodigoTerc, NomeTerc, CodigoTipoContr, CodigoCargo, CPFTerc, PISTerc, SiglaEstado, CodigoMunic)
VALUES (1, 'Nélson Prates Figueiró', 11, 16, '12345678909', '12034567899', 'PR', 1);

INSERT INTO ServicoTerc (CodigoServico, DescrServico, TipoEvento) VALUES
  (9000, 'Serviços Prestados', 1), (9050, 'INSS', 3), (9051, 'IRRF', 3), (9057, 'Contribuição a Terceiros', 3),
  (9066, 'Base do INSS', 4);

INSERT INTO TerceiroPgto (CodigoEmpresa, CodigoTerc, Compet, ClassifOrgan, CodigoLocalCtb, DataEmissao, DataPgto,
                          PercGPS, CodigoImpostoGPS)
SELECT CodigoEmpresa, 1, Compet, '1.01.02', 1, date(Compet, '+19 days'), date(Compet, '+19 days'), 11, 2100
FROM Empresa, DemoMonth;

WITH Part(CodigoServico, Factor) AS (VALUES (9000, 1), (9066, 1), (9050, 0.11))
INSERT INTO TerceiroPgtoServico (CodigoEmpresa, CodigoTerc, Compet, CodigoServico, Valor)
SELECT CodigoEmpresa, 1, Compet, CodigoServico, round((600 + (CodigoEmpresa + Month) % 5 * 150) * Factor, 2)
FROM Empresa, DemoMonth, Part;
