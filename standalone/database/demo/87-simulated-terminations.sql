-- The simulations that the clerk ran of the first company's terminations before recording them: each termination as
-- the simulation tables keep it, with the same events, so that the simulated and the recorded forms agree.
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
