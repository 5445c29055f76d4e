-- What the yearly income statements read besides the payroll: where the withholding return puts each event, the
-- partners, and the income paid outside the payroll in 2026.

-- The taxable lines are those that the month's or the vacation's income tax is calculated on; the 13th salary, that
-- of a maternity leave's months too, is taxed at source only, less its INSS; pensions are the beneficiaries' income.
UPDATE Evento SET LocalInformeDirf = 1, FormaInformeDirf = IncideIRRF
WHERE IncideIRRF <> 0 AND NOT CodigoEstrut GLOB '97.02.*';
UPDATE Evento SET LocalInformeDirf = 1, FormaInformeDirf = 1 WHERE CodigoEstrut GLOB '03.02.*';
UPDATE Evento SET LocalInformeDirf = 12, FormaInformeDirf = 1
WHERE IncideIRRF = 0 AND (CodigoEstrut GLOB '03.03.*' OR CodigoEstrut GLOB '05.02.*' OR CodigoEstrut GLOB '05.10.*'
                          OR CodigoEstrut GLOB '05.13.*' OR CodigoEstrut GLOB '05.20.*');
UPDATE Evento SET LocalInformeDirf = 13, FormaInformeDirf = 1
WHERE CodigoEstrut GLOB '04.02.*' OR CodigoEstrut GLOB '04.05.*' OR CodigoEstrut GLOB '05.12.*'
   OR CodigoEstrut GLOB '05.15.*';
UPDATE Evento SET LocalInformeDirf = CASE CodigoEstrut
                                       WHEN '98.02.01' THEN 2 WHEN '98.02.03' THEN 2 WHEN '98.02.04' THEN 17
                                       WHEN '98.03.01' THEN 5 WHEN '98.03.02' THEN 5 WHEN '98.03.03' THEN 14
                                     END,
                  FormaInformeDirf = 1
WHERE CodigoEstrut IN ('98.02.01', '98.02.03', '98.02.04', '98.03.01', '98.03.02', '98.03.03');
-- The pensions that the taxes deducted are declared as a deduction: the month's and a vacation's. Those that a
-- termination takes of its vacations and other indemnities, free of income tax, lowered no base, and are not.
UPDATE Evento SET LocalInformeDirf = 4, FormaInformeDirf = 1
WHERE CodigoEstrut GLOB '97.02.*' AND CodigoEstrut NOT IN ('97.02.05', '97.02.06');
-- The 13th salary's pension and what its income tax took off for dependants (5044) are declared with the 13th, whose
-- net income taxed at source they lower, as its INSS does: the 13th is declared as its tax base.
UPDATE Evento SET LocalInformeDirf = 17 WHERE CodigoEstrut = '97.02.03';
UPDATE Evento SET LocalInformeDirf = 17, FormaInformeDirf = 1 WHERE CodigoEvento = 5044;

-- The first director of each company is also its partner, under the same name and CPF, and answers for its CNPJ.
-- The factory has a partner who draws no pay, and the school a holding company.
INSERT INTO Socio (CodigoEmpresa, CodigoSocio, NomeSocio, InscrFederal, RespLegal)
SELECT E.CodigoEmpresa, 1, P.NomeFunc, P.CPFFunc, 1
FROM DemoEmployee E
JOIN FuncContrato C USING (CodigoEmpresa, CodigoFuncContr)
JOIN FuncPessoa P USING (CodigoFuncPessoa)
WHERE E.N IN (SELECT min(N) FROM DemoEmployee WHERE Kind GLOB 'director*' GROUP BY CodigoEmpresa);
INSERT INTO Socio (CodigoEmpresa, CodigoSocio, NomeSocio, InscrFederal, Email) VALUES
  (1, 2, 'Rosana Vieira Prado', '73811625047', 'rosana.prado@pinhao.example'),
  (2, 2, 'Maré Participações S.A.', '98.147.036/0001-05', NULL);
INSERT INTO CfgEmpresaKov (CodigoEmpresa, SocioRespCNPJ) SELECT CodigoEmpresa, 1 FROM Socio WHERE CodigoSocio = 1;

-- Profits paid to the partners each quarter.
INSERT INTO InformeRendimentoOutRend (CodigoEmpresa, Seq, CodigoEstab, CodigoSocio, DataPgto, CampoInforme,
                                      ValorRendimento, DescricaoRendimento)
SELECT CodigoEmpresa, CodigoSocio * 10 + Quarter, 1, CodigoSocio, date('2026-01-20', ((Quarter - 1) * 3) || ' months'),
       2, CodigoSocio * 5000 + CodigoEmpresa * 1500, 'Lucros distribuídos'
FROM Socio
CROSS JOIN (SELECT 1 AS Quarter UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4);

-- What the self-employed workers were paid in 2026, as their payments stored it, and an expert's fee. What income tax
-- is calculated on is taxable: of a freight only a tenth, whose other nine tenths are exempt (Lei 7.713/88 art. 9).
CREATE TEMP TABLE DemoSelfEmployedYear AS
SELECT P.CodigoEmpresa, P.CodigoTerc, P.CodigoEstab, max(P.DataPgto) AS DataPgto, count(*) AS Payments,
       round(total(coalesce(S.Income, P.ValorBruto)), 2) AS Taxable,
       round(total(P.ValorBruto - coalesce(S.Income, P.ValorBruto)), 2) AS Exempt, round(total(P.IRRetido), 2) AS Irrf,
       row_number() OVER (PARTITION BY P.CodigoEmpresa ORDER BY P.CodigoTerc, P.CodigoEstab) AS N
FROM VTerceiroPgto P
LEFT JOIN DemoSelfEmployedPay S USING (CodigoEmpresa, CodigoTerc, Compet, Seq)
WHERE P.DataPgto BETWEEN '2026-01-01' AND '2026-12-31'
GROUP BY P.CodigoEmpresa, P.CodigoTerc, P.CodigoEstab;
INSERT INTO InformeRendimentoOutRend (CodigoEmpresa, Seq, CodigoEstab, CodigoTerc, DataPgto, CampoInforme,
                                      ValorRendimento, ValorIRRF, DescricaoRendimento, Observacao)
SELECT CodigoEmpresa, 100 + N, CodigoEstab, CodigoTerc, DataPgto, 1, Taxable, Irrf,
       iif(Exempt > 0, 'Fretes: parcela tributável', 'Serviços prestados'), Payments || ' pagamentos no ano'
FROM DemoSelfEmployedYear;
INSERT INTO InformeRendimentoOutRend (CodigoEmpresa, Seq, CodigoEstab, CodigoTerc, DataPgto, CampoInforme,
                                      ValorRendimento, DescricaoRendimento, Observacao)
SELECT CodigoEmpresa, 150 + N, CodigoEstab, CodigoTerc, DataPgto, 3, Exempt, 'Fretes: parcela isenta',
       Payments || ' pagamentos no ano'
FROM DemoSelfEmployedYear
WHERE Exempt > 0;
INSERT INTO InformeRendimentoOutRend (CodigoEmpresa, Seq, CodigoEstab, CodigoTerc, DataPgto, CampoInforme,
                                      ValorRendimento, DescricaoRendimento, Observacao) VALUES
  (1, 200, 2, 48, '2026-09-14', 1, 2800, 'Honorários de perícia', 'Laudo de insalubridade da Fábrica II');

-- Profit sharing, paid in August to the employees of the factory's second establishment, taxed apart by its own table.
INSERT INTO InformeRendimentoOutRend (CodigoEmpresa, Seq, CodigoEstab, CodigoFuncContr, DataPgto, CampoInforme,
                                      ValorRendimento, ValorIRRF, DescricaoRendimento)
SELECT E.CodigoEmpresa, 1000 + E.CodigoFuncContr, E.CodigoEstab, E.CodigoFuncContr, '2026-08-20', 4, Share,
       max(0, round(Share * T.Aliquota / 100 - T.Deduzir, 2)), 'Participação nos lucros e resultados'
FROM (SELECT *, round(Salary * 2, 2) AS Share FROM DemoEmployee) E
JOIN FaixaIRRF T ON T.TipoAliquota = 2 AND Share BETWEEN T.LimiteDe AND T.LimiteAte
                AND T.DataInicial = (SELECT max(DataInicial) FROM FaixaIRRF WHERE DataInicial <= '2026-08-20')
WHERE E.CodigoEmpresa = 1 AND E.CodigoEstab = 2 AND E.Kind = 'monthly' AND E.DataAdm < '2026-01-01'
  AND (E.DataDem IS NULL OR E.DataDem > '2026-08-20');

-- A household's guides are its domestic worker's. Her 13th salary has a guide of its own, due on 20 December, on what
-- its payslip based the INSS on, and the payslip keeps the minimum wage beside the twelfths that it paid (5043, which the
-- host's calculation stores).
UPDATE DebitoGPS AS D SET CodigoFuncContr = E.CodigoFuncContr
FROM DemoEmployee E
WHERE E.CodigoEmpresa = D.CodigoEmpresa AND E.CodigoEstab = D.CodigoEstab AND instr(E.Traits, 'domestic')
  AND D.CodigoOutEmp IS NULL;
INSERT INTO CalculoEvento (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEvento, ValorEvento, ReferEvento)
SELECT C.CodigoEmpresa, C.CodigoPerCalculo, C.CodigoFuncContr, 5015,
       (SELECT M.ValorEvento FROM CalculoEvento M
        JOIN PeriodoCalculo Q USING (CodigoEmpresa, CodigoPerCalculo)
        WHERE M.CodigoEmpresa = C.CodigoEmpresa AND M.CodigoFuncContr = C.CodigoFuncContr
          AND M.CodigoEvento = 5015 AND Q.CodigoTipoCalc = 1
        ORDER BY Q.Compet DESC LIMIT 1), 0
FROM CalculoEvento C INDEXED BY CalculoEventoPorEvento
JOIN PeriodoCalculo P USING (CodigoEmpresa, CodigoPerCalculo)
JOIN Evento E USING (CodigoEvento)
JOIN DemoEmployee W ON W.CodigoEmpresa = C.CodigoEmpresa AND W.CodigoFuncContr = C.CodigoFuncContr
WHERE P.CodigoTipoCalc = 21 AND E.CodigoEstrut = '04.02.01.01' AND instr(W.Traits, 'domestic')
  AND (C.CodigoEmpresa, C.CodigoPerCalculo) IN (SELECT CodigoEmpresa, CodigoPerCalculo FROM PeriodoCalculo
                                                WHERE CodigoTipoCalc = 21)
  AND C.CodigoEvento IN (SELECT CodigoEvento FROM Evento WHERE CodigoEstrut = '04.02.01.01');
INSERT INTO DebitoGPS (CodigoEmpresa, CodigoEstab, CodigoFuncContr, TipoGPS, DataLctoCtr, DataFinal, DataVencimento,
                       ValorSegurado, ValorEmpresa, ValorDebito, ValorSalContribFunc, CodigoImposto)
SELECT CodigoEmpresa, CodigoEstab, CodigoFuncContr, 6, Compet, DataFinalFolha,
       (SELECT Due FROM DemoGpsDueDay WHERE Nominal = date(Compet, '+19 days')), Insured,
       Employer, round(Insured + Employer, 2), Base, 1600
FROM (SELECT W.CodigoEmpresa, W.CodigoEstab, W.CodigoFuncContr, P.Compet, P.DataFinalFolha, C.ValorEvento AS Insured,
             C.BaseEvento AS Base,
             round(C.BaseEvento * (G.PercParteEmp + G.PercParteSAT * G.PercAcrescFAP) / 100, 2) AS Employer
      FROM CalculoEvento C INDEXED BY CalculoEventoPorEvento
      JOIN PeriodoCalculo P USING (CodigoEmpresa, CodigoPerCalculo)
      JOIN Evento E USING (CodigoEvento)
      JOIN DemoEmployee W ON W.CodigoEmpresa = C.CodigoEmpresa AND W.CodigoFuncContr = C.CodigoFuncContr
      JOIN GPS G ON G.CodigoEmpresa = C.CodigoEmpresa
      WHERE P.CodigoTipoCalc = 21 AND E.CodigoEstrut = '98.02.04' AND instr(W.Traits, 'domestic')
        AND (C.CodigoEmpresa, C.CodigoPerCalculo) IN (SELECT CodigoEmpresa, CodigoPerCalculo FROM PeriodoCalculo
                                                      WHERE CodigoTipoCalc = 21)
        AND C.CodigoEvento IN (SELECT CodigoEvento FROM Evento WHERE CodigoEstrut = '98.02.04'));
