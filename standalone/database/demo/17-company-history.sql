-- The opening of each establishment, and notes on the companies.

INSERT INTO HistoricoEmpresa (CodigoEmpresa, CodigoEstab, DataEvento, TipoEvento)
SELECT CodigoEmpresa, CodigoEstab, DataInicioAtiv, 1 FROM Estab;

INSERT INTO Anotacao (CodigoAnot, DescrAnot) VALUES (51, 'Acordo coletivo'), (52, 'Fiscalização');
INSERT INTO EmpAnotacao (CodigoEmpresa, DataAnot, CodigoAnot, Observ)
SELECT CodigoEmpresa, '2026-05-04', 51, 'Reajuste da data-base aplicado aos salários a partir da competência 05/2026.'
FROM Empresa
UNION ALL
SELECT 1, '2026-08-12', 52, 'Auditoria do trabalho conferiu os registros de ponto e a entrega de equipamentos de '
  || 'proteção do setor de solda. Não houve autuação.';
