-- The third company's contract 6 was first ended by the parties' agreement to dissolve it, on the day and with the pay
-- of its termination, kept as the contract's dissolution 1.
INSERT INTO Resilicao (CodigoEmpresa, CodigoFuncContr, Seq, DataResilicao, DataPgto, CodigoCausa, TipoRescisao)
SELECT CodigoEmpresa, CodigoFuncContr, 1, DataResc, DataPgtoResc, CodigoCausa, TipoRescisao
FROM Rescisao
WHERE CodigoEmpresa = 3 AND CodigoFuncContr = 6 AND Complementar = 1;

INSERT INTO ResilicaoEvento (CodigoEmpresa, CodigoFuncContr, Seq, CodigoEvento, ValorEvento, ReferEvento, BaseEvento)
SELECT CodigoEmpresa, CodigoFuncContr, 1, CodigoEvento, ValorEvento, ReferEvento, BaseEvento
FROM RescisaoEvento
WHERE CodigoEmpresa = 3 AND CodigoFuncContr = 6 AND Complementar = 1;
