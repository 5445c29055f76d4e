-- A maternity leave begins with the birth: the child is a dependant from that day, for income tax from its month
-- (DependPerIR) and for the family allowance while under 14. Dependant 4, after the children and the spouse of
-- 22-people-and-contracts.sql, so that no record of an elder child's (37-hr-documents.sql) falls to the newborn.
CREATE TEMP TABLE DemoNewborn (
  CodigoEmpresa INTEGER, CodigoFuncContr INTEGER, CodigoDepend INTEGER, Born DATE,
  PRIMARY KEY (CodigoEmpresa, CodigoFuncContr, CodigoDepend)
) WITHOUT ROWID;
INSERT INTO DemoNewborn
SELECT CodigoEmpresa, CodigoFuncContr, 4, DataAfast FROM Afastamento WHERE CodigoSit = 6;

INSERT INTO Dependente (CodigoEmpresa, CodigoFuncContr, CodigoDepend, NomeDepend, DataNasc, Sexo, Parentesco,
                        IdadeLimSalFam, IdadeLimIR)
SELECT CodigoEmpresa, CodigoFuncContr, CodigoDepend,
       (SELECT Word FROM DemoWord WHERE List = 'given ' || Sex AND Number = (N * 3 + CodigoDepend * 5) % 19)
         || substr(NomeFunc, instr(NomeFunc, ' ')),
       Born, Sex, '01', 14, 21
FROM (SELECT B.*, E.N, 1 + E.N % 2 AS Sex FROM DemoNewborn B JOIN DemoEmployee E USING (CodigoEmpresa, CodigoFuncContr))
JOIN FuncPessoa ON CodigoFuncPessoa = N;

INSERT INTO DependPerIR (CodigoEmpresa, CodigoFuncContr, CodigoDepend, DataInicial)
SELECT CodigoEmpresa, CodigoFuncContr, CodigoDepend, Born FROM DemoNewborn;
