-- A contract that ends at its term, or at the end of its probation, was made for a fixed term: it has a kind of its
-- own, an employee's in all but that, so that its termination form names a contract for a fixed term. Those that end
-- early, by either side, were fixed-term contracts too.
INSERT INTO TipoContrato (CodigoTipoContr, TipoContr, DescrTipoContr, ConstaCaged, CodigoTabINSS) VALUES
  (2, '01', 'Empregado por prazo determinado', 1, 1);

UPDATE FuncContrato AS F SET CodigoTipoContr = 2
FROM Rescisao R
JOIN CausaRescisao C USING (CodigoCausa)
WHERE R.CodigoEmpresa = F.CodigoEmpresa AND R.CodigoFuncContr = F.CodigoFuncContr AND R.Complementar = 1
  AND C.TipoCausa IN (4, 5, 6) AND F.CodigoTipoContr = 1;

-- A notice that the employer has worked is a month, and the days that the years of service add to it are paid: on
-- the termination it is partly worked, as the notices still running are (39-notice-records.sql).
UPDATE Rescisao AS R SET AvisoPrevio = 4
FROM CausaRescisao C, FuncContrato F
WHERE C.CodigoCausa = R.CodigoCausa AND F.CodigoEmpresa = R.CodigoEmpresa AND F.CodigoFuncContr = R.CodigoFuncContr
  AND R.Complementar = 1 AND R.AvisoPrevio = 1 AND C.TipoCausa IN (1, 7) AND R.DataResc >= date(F.DataAdm, '+1 year');

-- The complete years that a termination pays as vacation due are settled by it, as the running one is (the
-- calculation pays the open and the settled years alike).
UPDATE PeriodoAquis AS A SET SitPeriodo = 3
FROM Rescisao R
WHERE R.CodigoEmpresa = A.CodigoEmpresa AND R.CodigoFuncContr = A.CodigoFuncContr AND R.Complementar = 1
  AND A.SitPeriodo = 1 AND A.DataInicial <= R.DataResc;
