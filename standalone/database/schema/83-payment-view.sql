-- A payment to a self-employed worker, with its lines added up by what they are.
CREATE VIEW VTerceiroPgto AS
WITH Line AS NOT MATERIALIZED (
  SELECT S.*, (SELECT TipoEvento FROM ServicoTerc WHERE CodigoServico = S.CodigoServico AND CodigoServico >= 13000) AS Own
  FROM TerceiroPgtoServico S)
SELECT
  P.*,
  total(Valor) FILTER (WHERE CodigoServico BETWEEN 9000 AND 9013 OR Own = 1) AS ValorBruto,
  total(Valor) FILTER (WHERE CodigoServico = 9066) AS BaseGPS,
  total(Valor) FILTER (WHERE CodigoServico = 9057) AS ContribTerc,  -- the worker's own INSS
  -- what else is withheld for the guide, by the payment's origin; ValorSestSenat is part of it
  total(Valor) FILTER (WHERE iif(GPSOrigem = 2, CodigoServico IN (9054, 9055, 9056),
                                 CodigoServico IN (9050, 9064, 9065))) AS ValorINSS,
  total(Valor) FILTER (WHERE GPSOrigem <> 2 AND CodigoServico IN (9064, 9065)) AS ValorSestSenat,
  total(Valor) FILTER (WHERE CodigoServico = 9051) AS IRRetido,
  total(Valor) FILTER (WHERE CodigoServico = 9058) AS ValorISS,
  total(Valor) FILTER (WHERE CodigoServico = 9053) AS PensaoJud,
  total(Valor) FILTER (WHERE CodigoServico = 9052 OR Own IN (3, 6)) AS OutrosDesc,
  total(ValorRetido) FILTER (WHERE CodigoServico = 9062) AS INSSEmpresaRetido,  -- the employer's part, already paid
  total(Valor) FILTER (WHERE CodigoServico = 9067) AS BaseIRRF,
  -- what the worker takes off his own 20% for the employer's part, at most 9% of the base
  total(Valor) FILTER (WHERE CodigoServico = 9068) AS DeducaoINSS
FROM TerceiroPgto P
LEFT JOIN Line USING (CodigoEmpresa, CodigoTerc, Compet, Seq)
GROUP BY P.CodigoEmpresa, P.CodigoTerc, P.Compet, P.Seq;
