-- A person and a contract for each demo employee. CodigoFuncPessoa is the row number.

-- CPF and PIS numbers get their check digits: ten times the weighted sum of the digits, modulo 11, with 10 as 0.
CREATE TEMP TABLE DemoDocument (N INTEGER PRIMARY KEY, CPF TEXT, PIS TEXT);
INSERT INTO DemoDocument
SELECT N, printf('%09d', (N * 73939133 + 4817263) % 999999937), printf('12%08d', (N * 7368787 + 130579) % 99999989)
FROM DemoEmployee;
CREATE TEMP TABLE DemoDigit AS SELECT key + 1 AS Place, value AS PisWeight FROM json_each('[3,2,9,8,7,6,5,4,3,2]');
UPDATE DemoDocument SET
  CPF = CPF || (SELECT sum(substr(CPF, Place, 1) * (11 - Place)) * 10 % 11 % 10 FROM DemoDigit WHERE Place <= 9),
  PIS = PIS || (SELECT sum(substr(PIS, Place, 1) * PisWeight) * 10 % 11 % 10 FROM DemoDigit);
UPDATE DemoDocument SET CPF = CPF || (SELECT sum(substr(CPF, Place, 1) * (12 - Place)) * 10 % 11 % 10 FROM DemoDigit);

-- The children of those who have them: every other parent has an elder one too.
CREATE TEMP TABLE DemoChild (N INTEGER, CodigoDepend INTEGER, Born DATE, PRIMARY KEY (N, CodigoDepend));
INSERT INTO DemoChild
SELECT N, 1, date('2021-02-01', (N * 89 % 1400) || ' days') FROM DemoEmployee WHERE instr(Traits, 'children')
UNION ALL
SELECT N, 2, date('2015-01-15', (N * 61 % 1000) || ' days') FROM DemoEmployee WHERE instr(Traits, 'children') AND N % 2 = 1;

-- A parent was 18 at least when the elder child was born.
INSERT INTO FuncPessoa (CodigoFuncPessoa, NomeFunc, NomeSocial, Sexo, DataNasc, EstadoCivil, GrauInstr, RacaCor,
                        NomeMae, NomePai, CPFFunc, PISFunc, NumeroRG, OrgaoEmissorRG, SiglaEstadoRG, NumeroInscrINSS,
                        CodigoTipoLograd, EnderFunc, NumEnderFunc, ComplEnderFunc, BairroFunc, CepFunc, SiglaEstado,
                        CodigoMunic, DDDFone, NumeroFone, EmailFunc, DefFisica, DefVisual, DefAuditiva)
SELECT N, Given.Word || ' ' || Middle.Word || ' ' || Family.Word,
       iif(instr(Traits, 'social-name'), Other.Word || ' ' || Middle.Word || ' ' || Family.Word, NULL),
       Sexo,
       CASE WHEN Kind IN ('apprentice', 'intern') THEN date('2009-01-10', (N * 53 % 330) || ' days')
            ELSE min(date(DataAdm, 'start of year', -(20 + N * 7 % 19) || ' years', (N * 151 % 365) || ' days'),
                     coalesce((SELECT date(min(Born), '-18 years') FROM DemoChild C WHERE C.N = DemoEmployee.N),
                              '9999-12-31')) END,
       iif(instr(Traits, 'spouse'), 2, iif(instr(Traits, 'pension'), 3, 1)),
       CASE WHEN Kind IN ('apprentice', 'intern') THEN 6 WHEN Kind = 'teacher' OR Salary > 4500 THEN 9 + N % 3
            ELSE 5 + N % 3 END,
       CASE N % 5 WHEN 0 THEN 4 WHEN 1 THEN 8 WHEN 2 THEN 8 ELSE 2 END,
       (SELECT Word FROM DemoWord WHERE List = 'given 2' AND Number = (N + 9) % 19) || ' ' || Middle.Word,
       (SELECT Word FROM DemoWord WHERE List = 'given 1' AND Number = (N + 4) % 19) || ' ' || Family.Word,
       CPF, PIS, printf('%08d', 10000000 + N * 6700417 % 89999999), 'SSP', E.SiglaEstado,
       iif(instr(Kind, 'director'), PIS, NULL),
       1 + N % 3, (SELECT Word FROM DemoWord WHERE List = 'street' AND Number = N % 7), 10 + N * 37 % 1900,
       iif(N % 4 = 0, 'Apto ' || (101 + N % 9), NULL),
       (SELECT Word FROM DemoWord WHERE List = 'district' AND Number = N % 5),
       printf('%s%03d-%03d', substr(E.CepEnderEstab, 1, 2), N * 7 % 1000, N * 10 % 900), E.SiglaEstado, E.CodigoMunic,
       E.DDDFone, 955500000 + N * 7919 % 100000, 'pessoa' || N || '@correio.example',
       instr(Traits, 'physical') > 0, instr(Traits, 'visual') > 0, instr(Traits, 'hearing') > 0
FROM DemoEmployee
JOIN DemoDocument USING (N)
JOIN Estab E USING (CodigoEmpresa, CodigoEstab)
JOIN DemoWord Given ON Given.List = 'given ' || Sexo AND Given.Number = N * 7 % 19
JOIN DemoWord Other ON Other.List = 'given ' || (3 - Sexo) AND Other.Number = N * 7 % 19
JOIN DemoWord Family ON Family.List = 'family' AND Family.Number = N * 5 % 23
JOIN DemoWord Middle ON Middle.List = 'family' AND Middle.Number = (N * 5 + 1 + N % 22) % 23;

-- Employees serve 45 days of probation and 45 of extension. One in seven is paid in cash and another in seven by
-- cheque; the rest have their pay credited to their accounts. Every contract with FGTS, all of them hired since
-- 05/10/1988, opted for it at its hire; directors without FGTS and interns have no option.
INSERT INTO FuncContrato (CodigoEmpresa, CodigoFuncContr, CodigoFuncPessoa, CodigoTipoContr, CategESocial, FormaCalculo,
                          Chapeira, DataAdm, DataDem, DiaContrExp, DiaProrrogContrExp, DataFimContr, ModoPgto,
                          TipoConta, DataOpcaoFGTS)
SELECT CodigoEmpresa, CodigoFuncContr, N,
       CASE Kind WHEN 'director' THEN 4 WHEN 'intern' THEN 5 WHEN 'apprentice' THEN 7 WHEN 'director-fgts' THEN 8
                 WHEN 'intermittent' THEN 9 ELSE 1 END,
       CASE Kind WHEN 'director' THEN 722 WHEN 'intern' THEN 901 WHEN 'apprentice' THEN 103
                 WHEN 'director-fgts' THEN 721 WHEN 'intermittent' THEN 111 WHEN 'green-yellow' THEN 107
                 ELSE iif(instr(Traits, 'domestic'), 104, 101) END,
       iif(Kind = 'teacher', 2, 1), 1000 + N, DataAdm, DataDem, Probation, Probation,
       iif(Kind IN ('apprentice', 'intern', 'green-yellow'), date(DataAdm, '+18 months', '-1 day'), NULL),
       CASE N % 7 WHEN 0 THEN 1 WHEN 4 THEN 2 ELSE 3 END, iif(N % 6 = 0, 2, 1),
       iif(Kind IN ('director', 'intern'), NULL, DataAdm)
FROM (SELECT *, iif(Kind IN ('director', 'director-fgts', 'intern', 'apprentice', 'intermittent'), 0, 45) AS Probation
      FROM DemoEmployee);
-- A green-and-yellow contract runs for a year, and its extension to the agreed end.
UPDATE FuncContrato SET DiaContrExp = 365, DiaProrrogContrExp = julianday(DataFimContr) - julianday(DataAdm) + 1 - 365
WHERE CategESocial = 107;
UPDATE FuncContrato SET
  CodigoBanco = 901 + CodigoFuncPessoa / 2 % 2,
  NumeroAgencia = 1201 + CodigoFuncPessoa / 5 % 2,
  NumeroConta = 100000 + CodigoFuncPessoa * 7919 % 900000,
  DigitoConta = CodigoFuncPessoa % 10
WHERE ModoPgto = 3;

-- Dependants 1 and 2 are the children, and 3 the spouse.
WITH Relative(CodigoDepend, Trait, Parentesco) AS (VALUES
  (1, 'children', '01'), (2, 'children', '01'), (3, 'spouse', '02'))
INSERT INTO Dependente (CodigoEmpresa, CodigoFuncContr, CodigoDepend, NomeDepend, DataNasc, Sexo, Parentesco,
                        IdadeLimSalFam, IdadeLimIR)
SELECT CodigoEmpresa, CodigoFuncContr, CodigoDepend,
       (SELECT Word FROM DemoWord WHERE List = 'given ' || Sex AND Number = (N * 3 + CodigoDepend * 5) % 19)
         || substr(NomeFunc, instr(NomeFunc, ' ')),
       coalesce(Born, date(DataNasc, '+500 days')),
       Sex, Parentesco, iif(CodigoDepend = 3, 0, 14), iif(CodigoDepend = 3, 99, 21)
FROM (SELECT *, iif(CodigoDepend = 3, 3 - Sexo, 1 + (N / 2 + CodigoDepend) % 2) AS Sex
      FROM DemoEmployee
      JOIN Relative ON instr(Traits, Trait)
      LEFT JOIN DemoChild USING (N, CodigoDepend)
      WHERE CodigoDepend = 3 OR Born IS NOT NULL)
JOIN FuncPessoa ON CodigoFuncPessoa = N;

INSERT INTO DependPerIR (CodigoEmpresa, CodigoFuncContr, CodigoDepend, DataInicial)
SELECT CodigoEmpresa, CodigoFuncContr, CodigoDepend, max(DataAdm, DataNasc)
FROM Dependente
JOIN DemoEmployee USING (CodigoEmpresa, CodigoFuncContr)
WHERE NOT instr(Traits, 'pension');  -- a child who draws a pension is not deducted as well
