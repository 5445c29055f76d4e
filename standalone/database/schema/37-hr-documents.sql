-- What the personnel office keeps for its letters and forms.

-- Proofs of a child's school attendance, which the family allowance asks for each May and November.
CREATE TABLE DependFreqEscolar (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  CodigoDepend INTEGER NOT NULL,
  DataComprov DATE NOT NULL,  -- when it was handed in
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, CodigoDepend, DataComprov)
) WITHOUT ROWID;

-- Contracts in the user's own words.
CREATE TABLE ContratoPersonalizado (
  CodigoContratoPerso INTEGER NOT NULL,
  DescrContratoPerso VARCHAR(50),
  PRIMARY KEY (CodigoContratoPerso)
) WITHOUT ROWID;

-- The texts of such a contract. docs/custom-texts.md lists the fields that they may name.
CREATE TABLE ContratoPersonalizadoDet (
  CodigoContratoPerso INTEGER NOT NULL,
  Seq INTEGER NOT NULL DEFAULT 1,
  DetalheContratoPerso TEXT,  -- RTF, or plain text
  PRIMARY KEY (CodigoContratoPerso, Seq)
) WITHOUT ROWID;

-- Medical reports. One that the doctor has yet to write has no opinion.
CREATE TABLE LaudoMedico (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoLaudo INTEGER NOT NULL,
  CodigoEstab INTEGER DEFAULT 1,
  DataLaudo DATE,
  Responsavel INTEGER DEFAULT 1,  -- it concerns 1 the employee CodigoFuncContr, 2 the self-employed CodigoTerc
  CodigoFuncContr INTEGER,
  CodigoTerc INTEGER,
  MotivoLaudo VARCHAR(100),
  Parecer VARCHAR(2000),
  NomeMedico VARCHAR(50),
  CRMMedico VARCHAR(15),
  PRIMARY KEY (CodigoEmpresa, CodigoLaudo)
) WITHOUT ROWID;
