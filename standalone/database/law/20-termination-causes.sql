-- The causes of termination, with what the law pays for each, the eSocial reason of dismissal, the FGTS withdrawal and
-- leave codes and the HomologNet cause. The end of a fixed term, probation included, leaves by I3; its early end by the
-- employer is a dismissal without just cause, I1.
INSERT INTO MotivoDesligESocial (CodigoMotivoESocial, DescrMotivoESocial, InicioVigencia, FimVigencia) VALUES
  ('01', 'Rescisão com justa causa, por iniciativa do empregador', '2018-01-01', null),
  ('02', 'Rescisão sem justa causa, por iniciativa do empregador', '2018-01-01', null),
  ('03', 'Rescisão antecipada do contrato a termo por iniciativa do empregador', '2018-01-01', null),
  ('04', 'Rescisão antecipada do contrato a termo por iniciativa do empregado', '2018-01-01', null),
  ('06', 'Rescisão por término do contrato a termo', '2018-01-01', null),
  ('07', 'Rescisão do contrato de trabalho por iniciativa do empregado', '2018-01-01', null),
  ('10', 'Rescisão por falta grave do empregador', '2018-01-01', null),
  ('33', 'Rescisão por acordo entre as partes (art. 484-A da CLT)', '2017-11-11', null);

INSERT INTO CausaRescisao (CodigoCausa, DescrCausa, TipoCausa, CodigoMotivoESocial, CodigoSaque, CodigoAfastSEFIP,
                           CodigoCausaHomolognet, DescrCausaHomolognet) VALUES
  (1, 'Dispensa com justa causa', 3, '01', 0, 'H', 'JC2', 'Despedida por justa causa, pelo empregador'),
  (2, 'Dispensa sem justa causa', 1, '02', 1, 'I1', 'SJ2', 'Despedida sem justa causa, pelo empregador'),
  (3, 'Rescisão indireta', 1, '10', 1, 'I1', 'RI2', 'Rescisão indireta'),
  (4, 'Pedido de demissão', 2, '07', 0, 'J', 'PD0', 'Pedido de demissão'),
  (5, 'Término do contrato a prazo', 4, '06', 4, 'I3', 'FT1', 'Extinção normal do contrato a prazo determinado'),
  (6, 'Término do contrato de experiência', 4, '06', 4, 'I3', 'FT1', 'Extinção normal do contrato a prazo determinado'),
  (7, 'Rescisão antecipada pelo empregador', 5, '03', 1, 'I1', 'RA2',
   'Rescisão antecipada do contrato a termo pelo empregador'),
  (8, 'Rescisão antecipada pelo empregado', 6, '04', 0, 'J', 'RA1',
   'Rescisão antecipada do contrato a termo pelo empregado'),
  (9, 'Acordo entre as partes', 7, '33', 7, 'I5', 'CA2', 'Rescisão por acordo entre as partes (art. 484-A da CLT)');
