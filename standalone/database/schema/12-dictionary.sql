-- The names of coded values. They are the same in every database, so they come with the schema.
CREATE TABLE Dicionario (
  NomeDicionario VARCHAR(30) NOT NULL,  -- in capitals; mostly the name of the coded column
  Valor VARCHAR(10) NOT NULL,
  Descricao VARCHAR(200),
  PRIMARY KEY (NomeDicionario, Valor)
) WITHOUT ROWID;

INSERT INTO Dicionario (NomeDicionario, Valor, Descricao) VALUES
  ('TIPODESPESA', '1', 'Coparticipação'),
  ('TIPODESPESA', '2', 'Mensalidade'),
  ('CATEGESOCIAL', '101', 'Empregado - Geral'),
  ('CATEGESOCIAL', '102', 'Empregado - Trabalhador rural por pequeno prazo'),
  ('CATEGESOCIAL', '103', 'Empregado - Aprendiz'),
  ('CATEGESOCIAL', '104', 'Empregado - Doméstico'),
  ('CATEGESOCIAL', '105', 'Empregado - Contrato a termo'),
  ('CATEGESOCIAL', '106', 'Trabalhador temporário'),
  ('CATEGESOCIAL', '107', 'Empregado - Contrato Verde e Amarelo'),
  ('CATEGESOCIAL', '108', 'Empregado - Contrato Verde e Amarelo com antecipação da multa do FGTS'),
  ('CATEGESOCIAL', '111', 'Empregado - Contrato intermitente'),
  ('CATEGESOCIAL', '201', 'Trabalhador avulso portuário'),
  ('CATEGESOCIAL', '202', 'Trabalhador avulso não portuário'),
  ('CATEGESOCIAL', '301', 'Servidor público titular de cargo efetivo'),
  ('CATEGESOCIAL', '701', 'Contribuinte individual - Autônomo em geral'),
  ('CATEGESOCIAL', '711', 'Contribuinte individual - Transportador de passageiros'),
  ('CATEGESOCIAL', '712', 'Contribuinte individual - Transportador de carga'),
  ('CATEGESOCIAL', '721', 'Contribuinte individual - Diretor não empregado, com FGTS'),
  ('CATEGESOCIAL', '722', 'Contribuinte individual - Diretor não empregado, sem FGTS'),
  ('CATEGESOCIAL', '723', 'Contribuinte individual - Empresário ou sócio'),
  ('CATEGESOCIAL', '741', 'Contribuinte individual - Microempreendedor individual'),
  ('CATEGESOCIAL', '901', 'Estagiário'),
  ('CATEGESOCIAL', '902', 'Médico residente');
