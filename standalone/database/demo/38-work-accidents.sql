-- The occupations of the demo's jobs, and one work accident a company: the fifth employee of each hurts a hand at
-- work on 12/11/2026 and stops for a fortnight.
INSERT INTO CBO (CBO, DescrCBO) VALUES
  ('411005', 'Auxiliar de escritório'), ('252545', 'Analista financeiro'), ('232115', 'Professor de ensino médio'),
  ('724315', 'Soldador'), ('721215', 'Operador de máquinas-ferramenta convencionais'),
  ('720210', 'Supervisor da fabricação de máquinas'), ('414105', 'Almoxarife'), ('521110', 'Vendedor de comércio varejista'),
  ('123105', 'Diretor administrativo'), ('239405', 'Coordenador pedagógico'), ('514320', 'Faxineiro'),
  ('517410', 'Porteiro de edifícios'), ('142105', 'Gerente administrativo'), ('411010', 'Assistente administrativo'),
  ('715615', 'Eletricista de instalações'), ('512105', 'Empregado doméstico nos serviços gerais');

INSERT INTO AcidTrab (CodigoEmpresa, CodigoFuncContr, DataAcid, TipoCat, TipoAcid, HoraAfast, HoraAteAcidTrab,
                      HouveAfast, UltimoDiaTrab, LocalAcid, SiglaEstado, CodigoMunic, ParteCorpo, AgenteCausador,
                      DescrAcid, NomeTestemunha1, EnderTestemunha1, DataAtend, HoraAtend, UnidadeAtend, Internacao,
                      DiasTratamento, DescrLesao, CID, NomeMedico, CRM)
SELECT D.CodigoEmpresa, D.CodigoFuncContr, '2026-11-12', 1, 1, 10 * 60 + 35, 2 * 60 + 35, 1, '2026-11-12',
       'Setor de produção do estabelecimento', E.SiglaEstado, E.CodigoMunic, 'Mão esquerda', 'Prensa mecânica',
       'Ao ajustar a peça na prensa, o empregado teve a mão esquerda atingida pelo martelo da máquina, '
         || 'sofrendo corte no dorso da mão.',
       'Colega de setor', (SELECT DescrTipoLograd FROM TipoLogradouro WHERE CodigoTipoLograd = E.CodigoTipoLograd)
         || ' ' || E.EnderecoEstab || ', ' || E.NumEnderEstab, '2026-11-12', 11 * 60 + 10, 'Pronto-socorro municipal',
       2, 15, 'Corte no dorso da mão esquerda', 'S61.9', 'Dra. Paula Andrade', 'CRM-PR 12345'
FROM DemoEmployee D
JOIN Estab E USING (CodigoEmpresa, CodigoEstab)
WHERE D.CodigoFuncContr = 5 AND D.CodigoEmpresa IN (1, 3);
