-- The situations of the law's leaves, each under the code of its kind, and the absence. An office adds its own codes
-- beside them, of one of these kinds.
INSERT INTO Situacao (CodigoSit, TipoSit, DescrSit) VALUES
  (1, 1, 'Trabalhando'),
  (2, 2, 'Férias'),
  (3, 3, 'Auxílio Doença'),
  (4, 4, 'Acidente de Trabalho'),
  (5, 5, 'Serviço Militar'),
  (6, 6, 'Licença Maternidade'),
  (7, 7, 'Rescisão'),
  (8, 8, 'Licença sem Remuneração'),
  (9, 9, 'Licença Remunerada'),
  (10, 10, 'Licença Médica'),
  (99, 99, 'Faltas');
