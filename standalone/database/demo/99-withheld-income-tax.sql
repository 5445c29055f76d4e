-- What the income tax withheld in the year needs besides the payroll: the taxes of the DARF debts, the other companies'
-- bills paid and the CPFs of dependants and alimony beneficiaries. The debts follow in 99-yearly-income-tax-debts.sql.

INSERT INTO Imposto (CodigoImposto, VariacaoImposto, DescrImposto, CodigoGrupoImposto, DescrProtocolo) VALUES
  (561, 7, 'IRRF - Rendimentos do Trabalho Assalariado', '1.02', 'DARF IRRF - Trabalho Assalariado (0561)'),
  (588, 6, 'IRRF - Rendimentos do Trabalho sem Vínculo', '1.02', 'DARF IRRF - Trabalho sem Vínculo (0588)'),
  (1708, 6, 'IRRF - Serviços Profissionais de Pessoa Jurídica', '1.02', 'DARF IRRF - Serviços de PJ (1708)'),
  (3280, 1, 'IRRF - Cooperativas de Trabalho', '1.02', 'DARF IRRF - Cooperativas (3280)'),
  (3562, 1, 'IRRF - Participação nos Lucros ou Resultados', '1.02', 'DARF IRRF - PLR (3562)');

-- The bills of other companies are paid on the 15th of the month after their competence, brought forward over a
-- weekend or a holiday (27-pay-days.sql). What was withheld from a work cooperative's is paid under its own code.
UPDATE OutraEmpPgto SET DataPgto = (SELECT Workday FROM DemoWorkday WHERE Data = date(Compet, '+1 month', '+14 days')),
  CodigoImpostoIRRF = iif(GPSOrigem = 2, 3280, 1708), VariacaoImpostoIRRF = iif(GPSOrigem = 2, 1, 6);

UPDATE Terceiro SET LogradTerc = 'Rua', EnderTerc = 'Marechal Deodoro', NumeroEnder = '12' || CodigoTerc WHERE CodigoTerc <> 2;

-- Dependants' CPFs, for the declaration of dependants: the spouses' and the elder children's. A CPF's two check
-- digits are each ten times the weighted sum of the digits before it, modulo 11, with 10 as 0.
CREATE TEMP VIEW DemoCpfPlace AS SELECT value AS Place FROM json_each('[1, 2, 3, 4, 5, 6, 7, 8, 9, 10]');
UPDATE Dependente SET CPFDepend = printf('%09d', 100000000 + CodigoEmpresa * 7001 + CodigoFuncContr * 131 + CodigoDepend)
WHERE CodigoDepend IN (2, 3);
UPDATE Dependente SET CPFDepend = CPFDepend || (SELECT sum(substr(CPFDepend, Place, 1) * (11 - Place)) * 10 % 11 % 10
                                                FROM DemoCpfPlace WHERE Place <= 9)
WHERE CodigoDepend IN (2, 3);
UPDATE Dependente SET CPFDepend = CPFDepend || (SELECT sum(substr(CPFDepend, Place, 1) * (12 - Place)) * 10 % 11 % 10
                                                FROM DemoCpfPlace)
WHERE CodigoDepend IN (2, 3);

-- The alimony beneficiaries as a DIRF audit finds them: some registered in full, one whose kinship is undefined, one of
-- age without a CPF, and the youngest without a birth date.
CREATE TEMP TABLE DemoBenefCpf AS
SELECT CodigoEmpresa, CodigoFuncContr, CodigoBenef,
       printf('%09d', 200000000 + CodigoEmpresa * 10000000 + CodigoFuncContr * 10 + CodigoBenef) AS Cpf
FROM PensaoJud
WHERE (CodigoFuncContr + CodigoBenef) % 3 = 0;
UPDATE DemoBenefCpf SET Cpf = Cpf || (SELECT sum(substr(Cpf, Place, 1) * (11 - Place)) * 10 % 11 % 10
                                      FROM DemoCpfPlace WHERE Place <= 9);
UPDATE DemoBenefCpf SET Cpf = Cpf || (SELECT sum(substr(Cpf, Place, 1) * (12 - Place)) * 10 % 11 % 10 FROM DemoCpfPlace);
UPDATE PensaoJud AS P
SET CPFBenef = substr(B.Cpf, 1, 3) || '.' || substr(B.Cpf, 4, 3) || '.' || substr(B.Cpf, 7, 3) || '-' || substr(B.Cpf, 10)
FROM DemoBenefCpf B
WHERE B.CodigoEmpresa = P.CodigoEmpresa AND B.CodigoFuncContr = P.CodigoFuncContr AND B.CodigoBenef = P.CodigoBenef;
UPDATE PensaoJud SET Parentesco = 99
WHERE (CodigoEmpresa, CodigoFuncContr, CodigoBenef) = (SELECT CodigoEmpresa, CodigoFuncContr, CodigoBenef FROM PensaoJud
                                                         WHERE CPFBenef IS NULL ORDER BY 1, 2, 3 LIMIT 1);
UPDATE PensaoJud SET Parentesco = 22, DataNasc = '1984-05-09'
WHERE (CodigoEmpresa, CodigoFuncContr, CodigoBenef) = (SELECT CodigoEmpresa, CodigoFuncContr, CodigoBenef FROM PensaoJud
                                                         WHERE CPFBenef IS NULL AND Parentesco = 1
                                                         ORDER BY 1, 2, 3 LIMIT 1);
UPDATE PensaoJud SET DataNasc = NULL
WHERE (CodigoEmpresa, CodigoFuncContr, CodigoBenef) = (SELECT CodigoEmpresa, CodigoFuncContr, CodigoBenef FROM PensaoJud
                                                         WHERE CPFBenef IS NULL AND Parentesco = 1
                                                         ORDER BY DataNasc DESC LIMIT 1);
