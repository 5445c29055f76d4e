-- The situations of the law's leaves, each under the code of its kind, and the absence, with the movement codes of the
-- SEFIP for a leave of more than 15 days and the return from it, and for one of 15 days or fewer. An office adds its
-- own codes beside them, of one of these kinds.
INSERT INTO Situacao (CodigoSit, TipoSit, DescrSit, CodigoAfastSEFIP, CodigoRetornoSEFIP, CodigoAfastCurtoSEFIP,
                      CodigoRetornoCurtoSEFIP) VALUES
  (1, 1, 'Trabalhando', NULL, NULL, NULL, NULL),
  (2, 2, 'Férias', NULL, NULL, NULL, NULL),
  (3, 3, 'Auxílio Doença', 'P1', 'Z5', 'P3', 'Z5'),
  (4, 4, 'Acidente de Trabalho', 'O1', 'Z2', 'O3', 'Z5'),
  (5, 5, 'Serviço Militar', 'R', 'Z4', 'R', 'Z4'),
  (6, 6, 'Licença Maternidade', 'Q1', 'Z1', 'Q1', 'Z1'),
  (7, 7, 'Rescisão', NULL, NULL, NULL, NULL),
  (8, 8, 'Licença sem Remuneração', 'X', 'Z5', 'X', 'Z5'),
  (9, 9, 'Licença Remunerada', NULL, NULL, NULL, NULL),
  (10, 10, 'Licença Médica', NULL, NULL, NULL, NULL),
  (99, 99, 'Faltas', NULL, NULL, NULL, NULL);
