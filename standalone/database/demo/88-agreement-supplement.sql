-- A court ruling of the metalworkers' union raises pay by 6 % from 01/04/2026, after the first leaver of the profiles
-- was dismissed on 10/06/2026. The termination's supplement (number 2) pays what the ruling adds to April and May and
-- to each item of the termination, on 20/07/2026; the host calculates it right after this file, into the agreement's
-- periods opened here: the grouping period, one period of differences for each month and the complementary payroll of
-- July.

INSERT OR IGNORE INTO TipoCalculo (CodigoTipoCalc, DescrTipoCalc) VALUES
  (5, 'Diferença de Dissídio'), (9, 'Agrupador de Dissídio');

INSERT INTO SindDissidio (CodigoSindDissidio, CodigoSind, DescrSindDissidio, TipoInstrumento, DataBase, PercReajuste,
                          NumeroProcesso, AnoProcesso, VaraProcesso)
VALUES (2, 1, 'Dissídio 2026', 4, '2026-04-01', 6, '00001234567', 2026, 3);
INSERT INTO SindDissidioEmpresa (CodigoEmpresa, CodigoSindDissidioEmp) VALUES (1, 2);

INSERT INTO PeriodoCalculo (CodigoEmpresa, CodigoPerCalculo, CodigoTipoCalc, Compet, DataInicialFolha, DataFinalFolha,
                            DataPgto, CodigoPerCalculoAgrupador, CodigoSindDissidioEmp, TipoApuracaoAnterior)
VALUES (1, 85, 9, '2026-07-01', '2026-07-01', '2026-07-31', '2026-07-20', NULL, 2, 4),
       (1, 86, 5, '2026-04-01', '2026-04-01', '2026-04-30', '2026-07-20', 85, 2, 4),
       (1, 87, 5, '2026-05-01', '2026-05-01', '2026-05-31', '2026-07-20', 85, 2, 4),
       (1, 88, 7, '2026-07-01', '2026-07-01', '2026-07-31', '2026-07-20', 85, 2, 4);

INSERT INTO Rescisao (CodigoEmpresa, CodigoFuncContr, Complementar, DataResc, DataPgtoResc, CodigoCausa, TipoRescisao,
                      AvisoPrevio, DataAvPrevio, DiasAvInden, DiasAvisoTrab, DiasAvReavido, InicioContagem, DiasSaldoSalario,
                      CodigoPerCalculo, CodigoSindDissidioEmp)
SELECT R.CodigoEmpresa, R.CodigoFuncContr, 2, R.DataResc, '2026-07-20', R.CodigoCausa, R.TipoRescisao, R.AvisoPrevio,
       R.DataAvPrevio, R.DiasAvInden, R.DiasAvisoTrab, R.DiasAvReavido, R.InicioContagem, R.DiasSaldoSalario, 88, 2
FROM Rescisao R
JOIN DemoEmployee E USING (CodigoEmpresa, CodigoFuncContr)
WHERE E.N = (SELECT Employees FROM DemoSize) + 1 AND R.Complementar = 1;
