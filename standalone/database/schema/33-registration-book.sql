-- Where an employee's registration is kept, as the work-booklet sheets name it: a card of the registration system, or
-- a folio of the registration book.
CREATE TABLE FuncLivroRegistro (
  CodigoEmpresa INTEGER NOT NULL,
  CodigoFuncContr INTEGER NOT NULL,
  RegistroInformat INTEGER DEFAULT 1,  -- 1 on a card (FichaReg), 2 in a book (LivroReg, FolhaLivroReg)
  FichaReg VARCHAR(10),
  LivroReg VARCHAR(10),
  FolhaLivroReg VARCHAR(10),
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr)
) WITHOUT ROWID;
