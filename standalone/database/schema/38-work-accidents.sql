-- The occupations of the national classification (CBO) by their code.
CREATE TABLE CBO (
  CBO VARCHAR(6) NOT NULL,
  DescrCBO VARCHAR(100),
  PRIMARY KEY (CBO)
) WITHOUT ROWID;

-- The work accidents of a contract, as the communication to the INSS (CAT) reports them.
CREATE TABLE AcidTrab (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  DataAcid DATE NOT NULL,
  Seq INTEGER NOT NULL DEFAULT 1,
  NumeroCat VARCHAR(20),  -- the number that the INSS gave the communication
  DataRegistroCat DATE,  -- the day on which it was registered
  TipoCat INTEGER DEFAULT 1,  -- 1 initial, 2 reopening, 3 notice of death
  DataObito DATE,
  TipoAcid INTEGER DEFAULT 1,  -- 1 typical, 2 occupational disease, 3 on the way to or from work
  HoraAfast INTEGER,  -- the time of the accident, in minutes from midnight
  HoraAteAcidTrab INTEGER,  -- how long the employee had worked that day, in minutes
  HouveAfast INTEGER DEFAULT 2,  -- 1 the employee stopped work, 2 not
  UltimoDiaTrab DATE,
  LocalAcid VARCHAR(100),  -- where it happened
  SiglaEstado VARCHAR(2),  -- the municipality where it happened
  CodigoMunic INTEGER DEFAULT 0,  -- 0 none given
  ParteCorpo VARCHAR(60),  -- the part of the body that was hurt
  AgenteCausador VARCHAR(60),
  DescrAcid VARCHAR(2000),
  RegistroPolicial INTEGER DEFAULT 2,  -- 1 reported to the police, 2 not
  NomeTestemunha1 VARCHAR(50),
  EnderTestemunha1 VARCHAR(100),
  NomeTestemunha2 VARCHAR(50),
  EnderTestemunha2 VARCHAR(100),
  DataAtend DATE,  -- the medical attendance
  HoraAtend INTEGER,
  UnidadeAtend VARCHAR(60),
  Internacao INTEGER DEFAULT 2,  -- 1 admitted to hospital, 2 not
  DiasTratamento INTEGER,
  DescrLesao VARCHAR(100),
  CID VARCHAR(6),
  NomeMedico VARCHAR(50),
  CRM VARCHAR(15),
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, DataAcid, Seq)
) WITHOUT ROWID;
