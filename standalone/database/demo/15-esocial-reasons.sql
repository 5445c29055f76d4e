-- The eSocial reasons of dismissal that the causes of termination report.
INSERT INTO MotivoDesligESocial (CodigoMotivoESocial, DescrMotivoESocial, InicioVigencia, FimVigencia) VALUES
  ('01', 'Rescisão com justa causa, por iniciativa do empregador', '2018-01-01', null),
  ('02', 'Rescisão sem justa causa, por iniciativa do empregador', '2018-01-01', null),
  ('03', 'Rescisão antecipada do contrato a termo por iniciativa do empregador', '2018-01-01', null),
  ('04', 'Rescisão antecipada do contrato a termo por iniciativa do empregado', '2018-01-01', null),
  ('06', 'Rescisão por término do contrato a termo', '2018-01-01', null),
  ('07', 'Rescisão do contrato de trabalho por iniciativa do empregado', '2018-01-01', null),
  ('10', 'Rescisão por falta grave do empregador', '2018-01-01', null),
  ('33', 'Rescisão por acordo entre as partes (art. 484-A da CLT)', '2017-11-11', null);
UPDATE CausaRescisao SET CodigoMotivoESocial = CASE CodigoCausa
  WHEN 1 THEN '01' WHEN 2 THEN '02' WHEN 3 THEN '10' WHEN 4 THEN '07' WHEN 5 THEN '06' WHEN 6 THEN '06'
  WHEN 7 THEN '03' WHEN 8 THEN '04' WHEN 9 THEN '33' END;
