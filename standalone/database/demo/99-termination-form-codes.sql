-- What the termination form prints of a termination's cause, its contract's kind and its union: the FGTS leave and
-- withdrawal codes, the HomologNet codes and the union's entity code. The end of a fixed term, probation included,
-- leaves by I3; its early end by the employer is a dismissal without just cause, I1.

UPDATE CausaRescisao SET
  CodigoAfastSEFIP = CASE CodigoCausa WHEN 1 THEN 'H' WHEN 2 THEN 'I1' WHEN 3 THEN 'I1' WHEN 4 THEN 'J'
    WHEN 5 THEN 'I3' WHEN 6 THEN 'I3' WHEN 7 THEN 'I1' WHEN 8 THEN 'J' WHEN 9 THEN 'I5' END,
  CodigoCausaHomolognet = CASE CodigoCausa WHEN 1 THEN 'JC2' WHEN 2 THEN 'SJ2' WHEN 3 THEN 'RI2' WHEN 4 THEN 'PD0'
    WHEN 5 THEN 'FT1' WHEN 6 THEN 'FT1' WHEN 7 THEN 'RA2' WHEN 8 THEN 'RA1' WHEN 9 THEN 'CA2' END,
  DescrCausaHomolognet = CASE CodigoCausa
    WHEN 1 THEN 'Despedida por justa causa, pelo empregador'
    WHEN 2 THEN 'Despedida sem justa causa, pelo empregador'
    WHEN 3 THEN 'Rescisão indireta'
    WHEN 4 THEN 'Pedido de demissão'
    WHEN 5 THEN 'Extinção normal do contrato a prazo determinado'
    WHEN 6 THEN 'Extinção normal do contrato a prazo determinado'
    WHEN 7 THEN 'Rescisão antecipada do contrato a termo pelo empregador'
    WHEN 8 THEN 'Rescisão antecipada do contrato a termo pelo empregado'
    WHEN 9 THEN 'Rescisão por acordo entre as partes (art. 484-A da CLT)' END;

UPDATE TipoContrato SET
  CodigoTipoContrHomolognet = CASE WHEN CodigoTipoContr IN (1, 4, 8, 9) THEN 1 WHEN CodigoTipoContr = 7 THEN 2
    WHEN CodigoTipoContr = 2 THEN 3 END,
  DescrTipoContrHomolognet = CASE WHEN CodigoTipoContr IN (1, 4, 8, 9) THEN 'Contrato de trabalho por prazo indeterminado'
    WHEN CodigoTipoContr = 7 THEN 'Contrato de aprendizagem'
    WHEN CodigoTipoContr = 2 THEN 'Contrato de trabalho por prazo determinado' END;

UPDATE Sindicato SET
  InscrFederalSind = CASE CodigoSind WHEN 1 THEN '76.543.210/0001-98' WHEN 2 THEN '65.432.109/0001-43'
    WHEN 3 THEN '54.321.098/0001-08' WHEN 4 THEN '87.654.321/0001-98' ELSE InscrFederalSind END,
  CodigoEntid = CASE CodigoSind WHEN 1 THEN '914.001.002.00011-8' WHEN 2 THEN '914.002.004.00023-1'
    WHEN 3 THEN '914.003.006.00035-4' WHEN 4 THEN '914.004.008.00047-0' ELSE CodigoEntid END;
