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
