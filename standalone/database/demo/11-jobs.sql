-- The activities and requirements of the jobs, and the seniority-bonus tables. No payslip pays such a bonus.

INSERT INTO AtivTrab (CodigoAtivTrab, DescrAtivTrab) VALUES
  (1, 'Organizar documentos e arquivos'), (2, 'Atender clientes e visitantes'), (3, 'Conciliar contas e pagamentos'),
  (4, 'Preparar e ministrar aulas'), (5, 'Avaliar o aprendizado dos alunos'), (6, 'Soldar peças metálicas'),
  (7, 'Operar tornos e prensas'), (8, 'Inspecionar a qualidade das peças'), (9, 'Coordenar equipes'),
  (10, 'Receber e expedir materiais'), (11, 'Negociar propostas e contratos'), (12, 'Limpar e conservar ambientes'),
  (13, 'Controlar o acesso de pessoas e veículos'), (14, 'Manter instalações elétricas');
INSERT INTO CargoAtivTrab (CodigoCargo, CodigoAtivTrab) VALUES
  (1, 1), (1, 2), (2, 3), (3, 4), (3, 5), (4, 6), (4, 8), (5, 7), (5, 8), (6, 8), (6, 9), (7, 10), (8, 2), (8, 11),
  (9, 9), (9, 11), (10, 5), (10, 9), (11, 12), (12, 2), (12, 13), (13, 9), (13, 11), (14, 1), (15, 1), (16, 14);

INSERT INTO CargoRequisito (CodigoCargo, GrauInstr, MesesExperiencia) VALUES
  (1, '7;8', 0), (2, '9;10', 24), (3, '9;10;11;12', 6), (4, '5;6;7', 6), (5, '5;6;7', 6), (6, '7;9', 36), (7, '7', 0),
  (8, '7', 6), (9, '9;10;11', 60), (10, '10;11;12', 36), (12, '5;7', 0), (13, '9;10', 36), (14, '6;7', 0),
  (15, '6;8', 0), (16, '7', 6);

INSERT INTO CursoAperf (CodigoCursoAp, DescrCursoAp) VALUES
  (1, 'Planilhas eletrônicas'), (2, 'Liderança de equipes'), (3, 'Segurança em máquinas (NR-12)'),
  (4, 'Segurança em eletricidade (NR-10)'), (5, 'Primeiros socorros');
INSERT INTO CargoCursoAperf (CodigoCargo, CodigoCursoAp) VALUES
  (1, 1), (2, 1), (3, 5), (4, 3), (5, 3), (6, 2), (6, 3), (10, 2), (10, 5), (12, 5), (13, 2), (16, 4), (16, 5);

INSERT INTO CursoFormacao (CodigoCursoForm, DescrCursoForm) VALUES
  (1, 'Administração'), (2, 'Ciências Contábeis'), (3, 'Licenciatura'), (4, 'Pedagogia'), (5, 'Técnico em Mecânica'),
  (6, 'Técnico em Eletrotécnica');
INSERT INTO CargoCursoFormacao (CodigoCargo, CodigoCursoForm) VALUES
  (2, 1), (2, 2), (3, 3), (6, 5), (9, 1), (10, 4), (13, 1), (16, 6);

INSERT INTO Anuidade (CodigoAnuidade, DescrAnuidade, ConsAnuidade, PagarAnuidade, TempoServico, TipoAnuidade) VALUES
  (1, 'Triênio', 2, 1, 1, 1), (2, 'Prêmio por quinquênio', 1, 2, 1, 2);
INSERT INTO AnuidadeFaixa (CodigoAnuidade, DataInicial, QtdeAnos, Anuidades, PercValor, ValorMinimo, ValorMaximo) VALUES
  (1, '2024-05-01', 3, 1, 2.5, 40, 250), (1, '2024-05-01', 6, 2, 5, 80, 500), (1, '2024-05-01', 9, 3, 7.5, 120, 750),
  (1, '2026-05-01', 3, 1, 3, 50, 350), (1, '2026-05-01', 6, 2, 6, 100, 700), (1, '2026-05-01', 9, 3, 9, 150, 1050),
  (2, '2025-05-01', 5, 1, 600, 0, 0), (2, '2025-05-01', 10, 2, 1200, 0, 0);
