-- The occupations of the demo's jobs, and one work accident in each of two companies on 12/11/2026, each stopping the
-- worker for a fortnight: the factory's fifth employee, a machine operator, hurts a hand at a press; the cleaning
-- company's first, a cleaner, slips on a wet floor.
INSERT INTO CBO (CBO, DescrCBO) VALUES
  ('411005', 'Auxiliar de escritório'), ('252545', 'Analista financeiro'), ('232115', 'Professor de ensino médio'),
  ('724315', 'Soldador'), ('721215', 'Operador de máquinas-ferramenta convencionais'),
  ('720210', 'Supervisor da fabricação de máquinas'), ('414105', 'Almoxarife'), ('521110', 'Vendedor de comércio varejista'),
  ('123105', 'Diretor administrativo'), ('239405', 'Coordenador pedagógico'), ('514320', 'Faxineiro'),
  ('517410', 'Porteiro de edifícios'), ('142105', 'Gerente administrativo'), ('411010', 'Assistente administrativo'),
  ('715615', 'Eletricista de instalações'), ('512105', 'Empregado doméstico nos serviços gerais');

CREATE TEMP TABLE DemoAccident (
  CodigoEmpresa INTEGER PRIMARY KEY, CodigoFuncContr INTEGER, LocalAcid TEXT, ParteCorpo TEXT, AgenteCausador TEXT,
  DescrAcid TEXT, NomeTestemunha1 TEXT, DescrLesao TEXT, CID TEXT, NomeMedico TEXT, CRM TEXT
);
INSERT INTO DemoAccident VALUES
  (1, 5, 'Setor de produção do estabelecimento', 'Mão esquerda', 'Prensa mecânica',
   'Ao ajustar a peça na prensa, o empregado teve a mão esquerda atingida pelo martelo da máquina, '
     || 'sofrendo corte no dorso da mão.',
   'Colega de setor', 'Corte no dorso da mão esquerda', 'S61.9', 'Dra. Paula Andrade', 'CRM-PR 12345'),
  (3, 1, 'Refeitório do estabelecimento', 'Tornozelo direito', 'Piso molhado',
   'Ao lavar o piso do refeitório, a empregada escorregou no piso molhado e caiu, torcendo o tornozelo direito.',
   'Colega de equipe', 'Entorse do tornozelo direito', 'S93.4', 'Dr. Marcelo Tavares', 'CRM-SP 54321');

INSERT INTO AcidTrab (CodigoEmpresa, CodigoFuncContr, DataAcid, TipoCat, TipoAcid, HoraAfast, HoraAteAcidTrab,
                      HouveAfast, UltimoDiaTrab, LocalAcid, SiglaEstado, CodigoMunic, ParteCorpo, AgenteCausador,
                      DescrAcid, NomeTestemunha1, EnderTestemunha1, DataAtend, HoraAtend, UnidadeAtend, Internacao,
                      DiasTratamento, DescrLesao, CID, NomeMedico, CRM)
SELECT D.CodigoEmpresa, D.CodigoFuncContr, '2026-11-12', 1, 1, 10 * 60 + 35, 10 * 60 + 35 - (
         -- the hours worked before it, since the day's first entry on the worker's schedule, whose cycle begins on
         -- the Monday of the week in which the worker took it
         SELECT H.HoraEntrada
         FROM FuncEscala S
         JOIN EscalaDetalhe ED ON ED.CodigoEscala = S.CodigoEscala
           AND ED.Seq = (CAST(julianday('2026-11-12') - julianday(S.DataInicial) + (strftime('%w', S.DataInicial) + 6) % 7
                              AS INTEGER) % (SELECT max(Seq) FROM EscalaDetalhe WHERE CodigoEscala = S.CodigoEscala)) + 1
         JOIN HorarioDetalhe H ON H.CodigoHorario = ED.CodigoHorario AND H.Seq = 1
         WHERE S.CodigoEmpresa = D.CodigoEmpresa AND S.CodigoFuncContr = D.CodigoFuncContr
           AND S.DataInicial <= '2026-11-12'
         ORDER BY S.DataInicial DESC, ED.Seq
         LIMIT 1), 1, '2026-11-12',
       A.LocalAcid, E.SiglaEstado, E.CodigoMunic, A.ParteCorpo, A.AgenteCausador, A.DescrAcid, A.NomeTestemunha1,
       (SELECT DescrTipoLograd FROM TipoLogradouro WHERE CodigoTipoLograd = E.CodigoTipoLograd)
         || ' ' || E.EnderecoEstab || ', ' || E.NumEnderEstab, '2026-11-12', 11 * 60 + 10, 'Pronto-socorro municipal',
       2, 15, A.DescrLesao, A.CID, A.NomeMedico, A.CRM
FROM DemoEmployee D
JOIN DemoAccident A USING (CodigoEmpresa, CodigoFuncContr)
JOIN Estab E USING (CodigoEmpresa, CodigoEstab);
