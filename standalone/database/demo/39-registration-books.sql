-- The school keeps its employees' registrations in books of 200 folios, one folio each; the others keep them on cards
-- numbered as the contracts are.
INSERT INTO FuncLivroRegistro (CodigoEmpresa, CodigoFuncContr, RegistroInformat, LivroReg, FolhaLivroReg)
SELECT CodigoEmpresa, CodigoFuncContr, 2, 1 + (CodigoFuncContr - 1) / 200, (CodigoFuncContr - 1) % 200 + 1
FROM DemoEmployee WHERE CodigoEmpresa = 2;
