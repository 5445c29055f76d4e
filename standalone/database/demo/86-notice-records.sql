-- The notice of every termination that has one, as it was given: a copy of the termination's, made once the host has
-- calculated the terminations in their final shape. Each is paid at the establishment, nine days after it ends.

INSERT INTO FuncAvisoPrevio (CodigoEmpresa, CodigoFuncContr, DataAvPrevio, AvisoPrevio, InicioContagem, DiasAvisoTrab,
                             DiasAvInden, DiasAvReavido, DataResc, CodigoCausa, DataHomologResc, LocalHomologResc)
SELECT R.CodigoEmpresa, R.CodigoFuncContr, R.DataAvPrevio, R.AvisoPrevio, iif(R.InicioContagem = 1, 1, 2),
       R.DiasAvisoTrab, R.DiasAvInden, R.DiasAvReavido, R.DataResc, R.CodigoCausa, R.DataPgtoResc,
       'Departamento Pessoal, ' || T.DescrTipoLograd || ' ' || S.EnderecoEstab || ', ' || S.NumEnderEstab
FROM Rescisao R
JOIN DemoEmployee E USING (CodigoEmpresa, CodigoFuncContr)
JOIN Estab S ON S.CodigoEmpresa = E.CodigoEmpresa AND S.CodigoEstab = E.CodigoEstab
JOIN TipoLogradouro T USING (CodigoTipoLograd)
WHERE R.Complementar = 1 AND R.AvisoPrevio IN (1, 2, 4) AND R.DataAvPrevio IS NOT NULL;
