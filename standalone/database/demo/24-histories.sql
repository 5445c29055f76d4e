-- The histories of each contract: its hire, the yearly raises, and promotions and transfers in the latest month.

INSERT INTO FuncLocal (CodigoEmpresa, CodigoFuncContr, DataTransf, CodigoEstab, ClassifOrgan, TipoTransf, TipoAdmCaged,
                       CodigoMotivo)
SELECT CodigoEmpresa, CodigoFuncContr, DataAdm, CodigoEstab, ClassifOrgan, 1,
       iif(Kind IN ('apprentice', 'intern', 'green-yellow'), 10, 20), 1
FROM DemoEmployee
UNION ALL
SELECT CodigoEmpresa, CodigoFuncContr, '2026-11-01', 2, ClassifOrgan, 1, 70, 4
FROM DemoEmployee WHERE instr(Traits, 'relocated')
UNION ALL
SELECT CodigoEmpresa, CodigoFuncContr, '2026-11-01', CodigoEstab, '1.02.01', 2, 70, 4
FROM DemoEmployee WHERE instr(Traits, 'reassigned');
UPDATE FuncLocal SET CodigoCentroCusto = substr(ClassifOrgan, 1, 1), CodigoLocalCtb = substr(ClassifOrgan, 1, 1);

-- The promoted began as administrative assistants. Only the factory uses functions.
INSERT INTO FuncCargo (CodigoEmpresa, CodigoFuncContr, DataInicial, CodigoCargo, CodigoMotivo)
SELECT CodigoEmpresa, CodigoFuncContr, DataAdm, iif(instr(Traits, 'promoted'), 1, CodigoCargo), 1 FROM DemoEmployee
UNION ALL
SELECT CodigoEmpresa, CodigoFuncContr, '2026-11-01', CodigoCargo, 3 FROM DemoEmployee WHERE instr(Traits, 'promoted');
UPDATE FuncCargo SET CodigoFuncao = iif(CodigoCargo IN (6, 9), 2, 1) WHERE CodigoEmpresa = 1;

-- Factor is the salary of a span as a part of the latest one.
WITH Span(Since, Until, Factor) AS (VALUES
  ('1900-01-01', '2024-04-30', 0.86), ('2024-05-01', '2025-04-30', 0.90), ('2025-05-01', '2026-04-30', 0.95),
  ('2026-05-01', '2099-12-31', 1))
INSERT INTO FuncSalario (CodigoEmpresa, CodigoFuncContr, DataInicial, DataEfeito, TipoSalario, ValorSal, CodigoMotivo)
SELECT CodigoEmpresa, CodigoFuncContr, max(Since, DataAdm), max(Since, DataAdm),
       CASE Kind WHEN 'commission' THEN 2 WHEN 'teacher' THEN 3 WHEN 'daily' THEN 4 WHEN 'hourly' THEN 5
                 WHEN 'intermittent' THEN 5 ELSE 1 END,
       round(Salary * Factor * iif(instr(Traits, 'promoted'), 0.85, 1), 2), iif(Since > DataAdm, 2, 1)
FROM DemoEmployee
JOIN Span ON Until >= DataAdm AND (DataDem IS NULL OR Since <= DataDem);
INSERT INTO FuncSalario (CodigoEmpresa, CodigoFuncContr, DataInicial, DataEfeito, TipoSalario, ValorSal, CodigoMotivo)
SELECT CodigoEmpresa, CodigoFuncContr, '2026-11-01', '2026-11-01', 1, Salary, 3
FROM DemoEmployee WHERE instr(Traits, 'promoted');

INSERT INTO FuncEscala (CodigoEmpresa, CodigoFuncContr, DataInicial, CodigoEscala)
SELECT CodigoEmpresa, CodigoFuncContr, DataAdm,
       CASE WHEN Kind IN ('apprentice', 'intern', 'teacher') THEN 3
            WHEN CodigoEmpresa = 1 AND ClassifOrgan > '2' THEN 2 ELSE 1 END
FROM DemoEmployee;

INSERT INTO FuncSindicato (CodigoEmpresa, CodigoFuncContr, DataInicial, CodigoSind, Sindicalizado)
SELECT CodigoEmpresa, CodigoFuncContr, DataAdm, CodigoEmpresa, instr(Traits, 'member') > 0 FROM DemoEmployee;

INSERT INTO FuncCTPS (CodigoEmpresa, CodigoFuncContr, DataInicial, NumeroCTPS, SerieCTPS, SiglaEstadoCTPS)
SELECT CodigoEmpresa, CodigoFuncContr, DataAdm, substr(CPFFunc, 1, 7), substr(CPFFunc, 8), SiglaEstado
FROM DemoEmployee
JOIN FuncPessoa ON CodigoFuncPessoa = N;

INSERT INTO FuncLegais (CodigoEmpresa, CodigoFuncContr, DataInicial, CodigoAtivFederal)
SELECT CodigoEmpresa, CodigoFuncContr, DataAdm, CodigoAtivFederal
FROM DemoEmployee
JOIN Estab USING (CodigoEmpresa, CodigoEstab);

INSERT INTO FuncAdicional (CodigoEmpresa, CodigoFuncContr, DataInicial, PercInsalub, PercPericul)
SELECT CodigoEmpresa, CodigoFuncContr, DataAdm, iif(instr(Traits, 'unhealthy'), 20, 0),
       iif(instr(Traits, 'hazard'), 30, 0)
FROM DemoEmployee
WHERE instr(Traits, 'unhealthy') OR instr(Traits, 'hazard');

WITH Share(Trait, CodigoOutEmp, PercRateio) AS (VALUES
  ('one-taker', 102, 100), ('two-takers', 101, 60), ('two-takers', 102, 40))
INSERT INTO FuncOutraEmp (CodigoEmpresa, CodigoFuncContr, CodigoOutEmp, DataInicial, DataFinal, PercRateio)
SELECT CodigoEmpresa, CodigoFuncContr, CodigoOutEmp, DataAdm, DataDem, PercRateio
FROM DemoEmployee
JOIN Share ON instr(Traits, Trait);
