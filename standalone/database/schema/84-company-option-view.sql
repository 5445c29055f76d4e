-- A company's tax option with the last day on which it held (null while it holds), and whether its size class is one
-- of the simplified regime's: 2, 3 and 6, and 8, whose activities of the regime's Annex IV still bear the employer's
-- share. Class 9, exempt from the employer's share, is not in the regime.
CREATE VIEW VCfgEmpresaOpcao AS
SELECT O.*,
  (SELECT date(min(N.DataOpcao), '-1 day') FROM CfgEmpresaPyxOpcao N
   WHERE N.CodigoEmpresa = O.CodigoEmpresa AND N.DataOpcao > O.DataOpcao) AS DataFimOpcao,
  O.PorteEmp IN (2, 3, 6, 8) AS SimplesNacional
FROM CfgEmpresaPyxOpcao O;
