-- The simulations that the clerk ran of the first company's terminations before recording them: each termination as
-- the simulation tables keep it, with the same events and vacation receipts, so that the simulated and the recorded
-- forms agree.
INSERT INTO RescisaoSimul (CodigoEmpresa, CodigoFuncContr, Complementar, DataResc, DataPgtoResc, CodigoCausa,
                           TipoRescisao, AvisoPrevio, DataAvPrevio, DiasAvInden, DiasAvisoTrab, DiasAvReavido,
                           InicioContagem, DiasSaldoSalario, SaldoFGTS, CodigoPerCalculo, CodigoSindDissidioEmp)
SELECT CodigoEmpresa, CodigoFuncContr, Complementar, DataResc, DataPgtoResc, CodigoCausa, TipoRescisao, AvisoPrevio,
       DataAvPrevio, DiasAvInden, DiasAvisoTrab, DiasAvReavido, InicioContagem, DiasSaldoSalario, SaldoFGTS,
       CodigoPerCalculo, CodigoSindDissidioEmp
FROM Rescisao
WHERE CodigoEmpresa = 1;

INSERT INTO RescisaoEventoSimul (CodigoEmpresa, CodigoFuncContr, Complementar, CodigoEvento, DataResc, DataPgtoResc,
                                 ValorEvento, ReferEvento, BaseEvento, OrigemDado)
SELECT E.CodigoEmpresa, E.CodigoFuncContr, E.Complementar, E.CodigoEvento, R.DataResc, R.DataPgtoResc, E.ValorEvento, E.ReferEvento,
       E.BaseEvento, 1
FROM RescisaoEvento E
JOIN Rescisao R USING (CodigoEmpresa, CodigoFuncContr, Complementar)
WHERE E.CodigoEmpresa = 1;

-- The overdue vacation that each simulation paid: the termination's vacation receipts and their events, under the
-- simulated termination's dates.
INSERT INTO ReciboFeriasSimul (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, SeqReciboFerias,
                               DataResc, DataPgtoResc, TipoRecibo, DiasFerias)
SELECT F.CodigoEmpresa, F.CodigoFuncContr, F.DataInicial, F.DataInicialFerias, F.SeqReciboFerias, R.DataResc,
       R.DataPgtoResc, F.TipoRecibo, F.DiasFerias
FROM ReciboFerias F
JOIN Rescisao R ON R.CodigoEmpresa = F.CodigoEmpresa AND R.CodigoFuncContr = F.CodigoFuncContr AND R.Complementar = 1
WHERE F.CodigoEmpresa = 1 AND F.TipoRecibo = 3;

INSERT INTO FeriasEventoSimul (CodigoEmpresa, CodigoFuncContr, DataInicial, DataInicialFerias, SeqReciboFerias,
                               DataResc, DataPgtoResc, CodigoEvento, ValorEvento, ReferEvento, BaseEvento)
SELECT E.CodigoEmpresa, E.CodigoFuncContr, E.DataInicial, E.DataInicialFerias, E.SeqReciboFerias, S.DataResc,
       S.DataPgtoResc, E.CodigoEvento, E.ValorEvento, E.ReferEvento, E.BaseEvento
FROM FeriasEvento E
JOIN ReciboFeriasSimul S ON S.CodigoEmpresa = E.CodigoEmpresa AND S.CodigoFuncContr = E.CodigoFuncContr
  AND S.DataInicial = E.DataInicial AND S.DataInicialFerias = E.DataInicialFerias
  AND S.SeqReciboFerias = E.SeqReciboFerias;
