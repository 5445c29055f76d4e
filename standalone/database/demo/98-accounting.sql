-- The accounting of the payroll: one chart of accounts and one group of accounting tables for every company, table 1
-- for the administration (accounting place 1) and table 2 for the operations (place 2). The earnings and the
-- employer's FGTS post to expense accounts against what is owed; each deduction moves what is owed to the employee to
-- where it goes (the taxes withheld, the benefits' and loans' providers, the union, the alimony's payees) or settles
-- what was paid before (the pay advance, the nets of vacation and termination receipts), and an absence gives back its
-- pay, so that what is owed is left with the net of the payslips. The 13th salary's advance is an asset until the 13th
-- salary's payroll deducts it: the 13th salary is an expense once, in whole, when it is paid. Directors' fees and their
-- deductions post by each director's own accounts, to "Pró-Labore a Pagar" where the others' go to "Salários a Pagar";
-- the self-employed workers' pay and the other companies' bills post by theirs, and company 3's service takers take
-- their shares of the normal hours into a cost account of their own. The employer's INSS, RAT and other entities are
-- not calculated events, so the engine does not post them.

INSERT INTO GrupoTabelaContabil (CodigoGrupoTabelaContabil, DescrGrupoTabelaContabil) VALUES (1, 'Folha de Pagamento');
INSERT INTO TabelaContabil (CodigoGrupoTabelaContabil, CodigoTabCtb, DescrTabCtb) VALUES
  (1, 1, 'Despesas Administrativas'), (1, 2, 'Custos de Produção e Serviços');
INSERT INTO CfgEmpresaCtb (CodigoEmpresa, CodigoEmpCtb, CodigoGrupoTabelaContabil, CodigoTabCtb)
SELECT CodigoEmpresa, NULL, 1, 1 FROM Empresa;
UPDATE LocalContabil SET CodigoTabCtb = iif(CodigoLocalCtb = 2, 2, 1);

CREATE TEMP TABLE DemoConta (Conta INTEGER PRIMARY KEY, DescrConta TEXT);
INSERT INTO DemoConta VALUES
  (11301001, 'Adiantamento de 13º Salário'), (11301002, 'Adiantamento Salarial'),
  (11301003, 'Férias Pagas a Compensar'), (11301004, 'Rescisões Pagas a Compensar'),
  (21101001, 'Salários a Pagar'), (21102001, 'INSS a Recolher'), (21103001, 'FGTS a Recolher'),
  (21104001, 'Pró-Labore a Pagar'), (21105001, 'Autônomos a Pagar'), (21106001, 'Fornecedores de Serviços'),
  (21107001, 'IRRF a Recolher'), (21108001, 'Benefícios a Pagar'), (21108002, 'Plano de Saúde a Pagar'),
  (21109001, 'Empréstimos Consignados a Repassar'), (21110001, 'Mensalidades Sindicais a Repassar'),
  (21111001, 'Pensão Alimentícia a Pagar'), (21112001, 'Outros Descontos a Repassar'), (21113001, 'ISS a Recolher'),
  (41101001, 'Descontos Rescisórios de Empregados'),
  (31101001, 'Salários - Administração'), (31101002, 'Férias - Administração'),
  (31101003, '13º Salário - Administração'), (31101004, 'FGTS - Administração'),
  (31101005, 'Pró-Labore'), (31101006, 'Serviços de Autônomos'), (31101007, 'Serviços de Pessoas Jurídicas'),
  (32101001, 'Salários - Produção'), (32101002, 'Férias - Produção'),
  (32101003, '13º Salário - Produção'), (32101004, 'FGTS - Produção'),
  (33101101, 'Custo do Contrato - Torre Jequitibá'), (33101102, 'Custo do Contrato - Hospital Vale Sereno');
INSERT INTO PlanoConta (CodigoEmpresa, Conta, DescrConta) SELECT CodigoEmpresa, Conta, DescrConta FROM Empresa, DemoConta;

-- Each earning by its kind: vacation, 13th salary (a termination's of a maternity leave's months too) or pay; the
-- family allowance is offset against the INSS owed; the 13th salary's advance is owed to the company until its
-- deduction settles it.
WITH Kind(CodigoEvento, Kind) AS (
  SELECT CodigoEvento,
    CASE WHEN TipoEvento = 4 THEN 4
         WHEN TipoEvento = 2 THEN 5
         WHEN CodigoEstrut = '97.03.02' THEN 7
         WHEN CodigoEstrut LIKE '04.01.%' THEN 6
         WHEN CodigoEstrut LIKE '03.%' OR CodigoEstrut LIKE '05.10.%' OR CodigoEstrut LIKE '05.13.%' THEN 2
         WHEN CodigoEstrut LIKE '04.%' OR CodigoEstrut LIKE '05.11.%' OR CodigoEstrut LIKE '05.12.%'
           OR CodigoEstrut LIKE '05.15.%' THEN 3
         ELSE 1 END
  FROM Evento WHERE TipoEvento IN (1, 2, 5) OR (TipoEvento = 4 AND CodigoProced = 82) OR CodigoEstrut = '97.03.02')
INSERT INTO TabelaContabilEvento (CodigoGrupoTabelaContabil, CodigoTabCtb, CodigoEvento, ContaDebito, ContaCredito,
                                  CodigoHistorico)
SELECT 1, T.CodigoTabCtb, K.CodigoEvento,
  CASE K.Kind WHEN 5 THEN 21102001 WHEN 6 THEN 11301001 WHEN 7 THEN 21101001
              ELSE (30 + T.CodigoTabCtb) * 1000000 + 101000 + K.Kind END,
  CASE K.Kind WHEN 4 THEN 21103001 WHEN 7 THEN 11301001 ELSE 21101001 END,
  100 + K.Kind
FROM Kind K, TabelaContabil T;

-- Each deduction takes from what is owed to the employee what goes elsewhere: the INSS and income tax withheld, the
-- benefits and the health plan to their providers, the loan instalments to the lender, the union dues, the alimony to
-- its payees, and the termination's discounts to the company. The pay advance and the nets of vacation and termination
-- receipts, paid before the payroll, settle what was paid on account; an absence gives its pay back to the expense.
-- Any other deduction waits in an account of its own.
WITH Deduction(CodigoEvento, Conta) AS (
  SELECT CodigoEvento,
    CASE WHEN CodigoEstrut LIKE '02.%' THEN 0
         WHEN CodigoEstrut LIKE '98.02.%' THEN 21102001
         WHEN CodigoEstrut LIKE '98.03.%' THEN 21107001
         WHEN CodigoEstrut = '97.03.01' THEN 11301002
         WHEN CodigoEstrut LIKE '97.03.%' THEN 21109001
         WHEN CodigoEstrut LIKE '97.04.%' THEN 21108001
         WHEN CodigoEstrut LIKE '97.09.%' THEN 21108002
         WHEN CodigoEstrut LIKE '97.01.%' THEN 21110001
         WHEN CodigoEstrut LIKE '97.02.%' THEN 21111001
         WHEN CodigoEstrut LIKE '97.05.%' THEN 41101001
         WHEN CodigoEstrut = '97.07.01' THEN 11301003
         WHEN CodigoEstrut = '97.07.05' THEN 11301004
         ELSE 21112001 END
  FROM Evento WHERE TipoEvento IN (3, 6) AND CodigoEstrut <> '97.03.02')
INSERT INTO TabelaContabilEvento (CodigoGrupoTabelaContabil, CodigoTabCtb, CodigoEvento, ContaDebito, ContaCredito,
                                  CodigoHistorico)
SELECT 1, T.CodigoTabCtb, D.CodigoEvento, 21101001,
  iif(D.Conta = 0, (30 + T.CodigoTabCtb) * 1000000 + 101001, D.Conta), iif(D.Conta = 0, 101, 130)
FROM Deduction D, TabelaContabil T;

INSERT INTO TabCtbFunc (CodigoEmpresa, CodigoFuncContr, CodigoEvento, ContaDebito, ContaCredito, CodigoHistorico)
SELECT DISTINCT CodigoEmpresa, CodigoFuncContr, 10, 31101005, 21104001, 110 FROM CalculoEvento WHERE CodigoEvento = 10;
-- A director's deductions are taken from the fees owed, where the table would take them from the salaries owed.
WITH Deducted(CodigoEmpresa, CodigoFuncContr, CodigoEvento) AS (
  SELECT DISTINCT CodigoEmpresa, CodigoFuncContr, CodigoEvento FROM CalculoEvento)
INSERT INTO TabCtbFunc (CodigoEmpresa, CodigoFuncContr, CodigoEvento, ContaDebito, ContaCredito, CodigoHistorico)
SELECT F.CodigoEmpresa, F.CodigoFuncContr, D.CodigoEvento, 21104001,
  iif(T.ContaCredito = 31101001, 31101005, T.ContaCredito), T.CodigoHistorico
FROM TabCtbFunc F
JOIN Deducted D ON D.CodigoEmpresa = F.CodigoEmpresa AND D.CodigoFuncContr = F.CodigoFuncContr
JOIN TabelaContabilEvento T ON T.CodigoGrupoTabelaContabil = 1 AND T.CodigoTabCtb = 1 AND T.CodigoEvento = D.CodigoEvento
WHERE F.CodigoEvento = 10 AND T.ContaDebito = 21101001;

-- A self-employed worker's services are owed to the worker less what is withheld: the INSS, SEST and SENAT go with
-- the company's INSS, the income tax, the ISS and the alimony to what is owed to their payees.
WITH Line(CodigoServico, ContaDebito, ContaCredito, CodigoHistorico) AS (
  SELECT CodigoServico, iif(TipoEvento = 1, 31101006, 21105001),
    CASE WHEN TipoEvento = 1 THEN 21105001
         WHEN CodigoServico IN (9050, 9057, 9064, 9065) THEN 21102001
         WHEN CodigoServico = 9051 THEN 21107001
         WHEN CodigoServico = 9053 THEN 21111001
         WHEN CodigoServico = 9058 THEN 21113001
         ELSE 21112001 END,
    iif(TipoEvento = 1, 120, 130)
  FROM ServicoTerc WHERE TipoEvento IN (1, 3))
INSERT INTO TabCtbTerc (CodigoEmpresa, CodigoTerc, CodigoServico, ContaDebito, ContaCredito, CodigoHistorico)
SELECT DISTINCT P.CodigoEmpresa, P.CodigoTerc, L.CodigoServico, L.ContaDebito, L.ContaCredito, L.CodigoHistorico
FROM TerceiroPgto P, Line L;

INSERT INTO TabCtbOutraEmp (CodigoEmpresa, CodigoOutEmp, CodigoEvento, ContaDebito, ContaCredito, CodigoHistorico)
SELECT DISTINCT CodigoEmpresa, CodigoOutEmp, 0, 31101007, 21106001, 121 FROM OutraEmpPgto;
INSERT INTO TabCtbOutraEmp (CodigoEmpresa, CodigoOutEmp, CodigoEvento, ContaDebito, ContaCredito, CodigoHistorico)
SELECT CodigoEmpresa, CodigoOutEmp, 1, 33101000 + CodigoOutEmp, 21101001, 101 FROM OutraEmpEmp
WHERE CodigoEmpresa = 3 AND CodigoOutEmp IN (101, 102);

DROP TABLE DemoConta;
