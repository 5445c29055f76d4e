-- What the termination form prints of a contract's kind and its union: the HomologNet codes and the union's entity
-- code. Those of the causes come with every new database.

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
