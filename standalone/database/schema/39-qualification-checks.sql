-- The latest eSocial registration-qualification check of each person and third party: their CPF, NIS, name and birth
-- date against the CPF register and the CNIS, as the check returned it.
CREATE TABLE ESocialQualif (
  CodigoFuncPessoa INTEGER NOT NULL,
  Data DATE,  -- of the check
  Status INTEGER,  -- STATUSQUALIF: 1 qualified, 2 with inconsistencies, 3 pending; a person without a row was never checked
  -- What the check found, each 0 without restriction, 1 an inconsistency (see the dictionary of the column's name)
  CodNisInv INTEGER DEFAULT 0,  -- the NIS is invalid
  CodCpfInv INTEGER DEFAULT 0,  -- the CPF is invalid
  CodNomeInv INTEGER DEFAULT 0,  -- the name is invalid
  CodDnInv INTEGER DEFAULT 0,  -- the birth date is invalid
  CodCnisNis INTEGER DEFAULT 0,  -- the NIS in the CNIS
  CodCnisDn INTEGER DEFAULT 0,  -- the birth date in the CNIS
  CodCnisObito INTEGER DEFAULT 0,  -- a death in the CNIS
  CodCnisCpf INTEGER DEFAULT 0,  -- the CPF in the CNIS
  CodCnisCpfNaoInf INTEGER DEFAULT 0,  -- the CPF missing from the CNIS
  CodCpfNaoConsta INTEGER DEFAULT 0,  -- not in the CPF register
  CodCpfNulo INTEGER DEFAULT 0,  -- a void CPF
  CodCpfCancelado INTEGER DEFAULT 0,  -- a cancelled CPF
  CodCpfSuspenso INTEGER DEFAULT 0,  -- a suspended CPF
  CodCpfDn INTEGER DEFAULT 0,  -- the birth date in the CPF register
  CodCpfNome INTEGER DEFAULT 0,  -- the name in the CPF register
  CodOrientacaoCpf INTEGER DEFAULT 0,  -- what to do about the CPF
  CodOrientacaoNis INTEGER DEFAULT 0,  -- what to do about the NIS
  Obs VARCHAR(1024),
  PRIMARY KEY (CodigoFuncPessoa)
) WITHOUT ROWID;

CREATE TABLE ESocialQualifTerc (
  CodigoTerc INTEGER NOT NULL,
  Data DATE,  -- of the check
  Status INTEGER,  -- STATUSQUALIF: 1 qualified, 2 with inconsistencies, 3 pending; a person without a row was never checked
  -- What the check found, each 0 without restriction, 1 an inconsistency (see the dictionary of the column's name)
  CodNisInv INTEGER DEFAULT 0,  -- the NIS is invalid
  CodCpfInv INTEGER DEFAULT 0,  -- the CPF is invalid
  CodNomeInv INTEGER DEFAULT 0,  -- the name is invalid
  CodDnInv INTEGER DEFAULT 0,  -- the birth date is invalid
  CodCnisNis INTEGER DEFAULT 0,  -- the NIS in the CNIS
  CodCnisDn INTEGER DEFAULT 0,  -- the birth date in the CNIS
  CodCnisObito INTEGER DEFAULT 0,  -- a death in the CNIS
  CodCnisCpf INTEGER DEFAULT 0,  -- the CPF in the CNIS
  CodCnisCpfNaoInf INTEGER DEFAULT 0,  -- the CPF missing from the CNIS
  CodCpfNaoConsta INTEGER DEFAULT 0,  -- not in the CPF register
  CodCpfNulo INTEGER DEFAULT 0,  -- a void CPF
  CodCpfCancelado INTEGER DEFAULT 0,  -- a cancelled CPF
  CodCpfSuspenso INTEGER DEFAULT 0,  -- a suspended CPF
  CodCpfDn INTEGER DEFAULT 0,  -- the birth date in the CPF register
  CodCpfNome INTEGER DEFAULT 0,  -- the name in the CPF register
  CodOrientacaoCpf INTEGER DEFAULT 0,  -- what to do about the CPF
  CodOrientacaoNis INTEGER DEFAULT 0,  -- what to do about the NIS
  Obs VARCHAR(1024),
  PRIMARY KEY (CodigoTerc)
) WITHOUT ROWID;

INSERT INTO Dicionario (NomeDicionario, Valor, Descricao) VALUES
  ('STATUSQUALIF', '1', 'Qualificado'),
  ('STATUSQUALIF', '2', 'Com inconsistências'),
  ('STATUSQUALIF', '3', 'Em processamento'),
  ('STATUSQUALIF', '4', 'Não verificado'),
  ('CODNISINV', '0', 'Sem Restrição'),
  ('CODNISINV', '1', 'Inválido'),
  ('CODCPFINV', '0', 'Sem Restrição'),
  ('CODCPFINV', '1', 'Inválido'),
  ('CODNOMEINV', '0', 'Sem Restrição'),
  ('CODNOMEINV', '1', 'Inválido'),
  ('CODDNINV', '0', 'Sem Restrição'),
  ('CODDNINV', '1', 'Inválido'),
  ('CODCNISNIS', '0', 'Sem Restrição'),
  ('CODCNISNIS', '1', 'Inconsistente'),
  ('CODCNISNIS', '2', 'Conforme OBS'),
  ('CODCNISDN', '0', 'Sem Restrição'),
  ('CODCNISDN', '1', 'Data Divergente'),
  ('CODCNISDN', '2', 'Conforme OBS'),
  ('CODCNISOBITO', '0', 'Sem Restrição'),
  ('CODCNISOBITO', '1', 'Com Óbito CNIS'),
  ('CODCNISOBITO', '2', 'Conforme OBS'),
  ('CODCNISCPF', '0', 'Sem Restrição'),
  ('CODCNISCPF', '1', 'Divergente no CNIS'),
  ('CODCNISCPF', '2', 'Conforme OBS'),
  ('CODCNISCPFNAOINF', '0', 'Sem Restrição'),
  ('CODCNISCPFNAOINF', '1', 'Não preenchido no CNIS'),
  ('CODCNISCPFNAOINF', '2', 'Conforme OBS'),
  ('CODCPFNAOCONSTA', '0', 'Sem Restrição'),
  ('CODCPFNAOCONSTA', '1', 'Não consta no Cad CPF'),
  ('CODCPFNAOCONSTA', '2', 'Conforme OBS'),
  ('CODCPFNULO', '0', 'Sem Restrição'),
  ('CODCPFNULO', '1', 'Nulo no Cad CPF'),
  ('CODCPFNULO', '2', 'Conforme OBS'),
  ('CODCPFCANCELADO', '0', 'Sem Restrição'),
  ('CODCPFCANCELADO', '1', 'Cancelado no Cad CPF'),
  ('CODCPFCANCELADO', '2', 'Conforme OBS'),
  ('CODCPFSUSPENSO', '0', 'Sem Restrição'),
  ('CODCPFSUSPENSO', '1', 'Suspenso no Cad CPF'),
  ('CODCPFSUSPENSO', '2', 'Conforme OBS'),
  ('CODCPFDN', '0', 'Sem Restrição'),
  ('CODCPFDN', '1', 'Divergente no Cad CPF'),
  ('CODCPFDN', '2', 'Conforme OBS'),
  ('CODCPFNOME', '0', 'Sem Restrição'),
  ('CODCPFNOME', '1', 'Divergente no Cad CPF'),
  ('CODCPFNOME', '2', 'Conforme OBS'),
  ('CODORIENTACAOCPF', '0', 'Sem Restrição'),
  ('CODORIENTACAOCPF', '1', 'Procurar RFB'),
  ('CODORIENTACAOCPF', '2', 'Conforme OBS'),
  ('CODORIENTACAONIS', '0', 'Sem Restrição'),
  ('CODORIENTACAONIS', '1', 'Atualizar NIS no INSS'),
  ('CODORIENTACAONIS', '2', 'Atualizar NIS na Caixa'),
  ('CODORIENTACAONIS', '3', 'Atualizar NIS no BB'),
  ('CODORIENTACAONIS', '4', 'Conforme OBS');
