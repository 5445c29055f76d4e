-- What the factory's occupational-health profiles (PPP) show: the environmental reports of its operational units, made
-- in 2018 by an outside engineer and revised in 2024 by another, with the agents of each job; the exposure of those
-- who earn the unhealthy-work allowance, which gives early retirement after 25 years; the results of the exams, by
-- the clinic's doctor; the registration of the work accidents; and the notes that the profile lists.

INSERT INTO Terceiro (CodigoTerc, NomeTerc, CodigoTipoContr, CPFTerc, PISTerc, NumeroInscrINSS, NumeroRegist,
                      SiglaEstado, CodigoMunic) VALUES
  (49, 'Rafael Kist Tavares', 11, '39053344705', '12098765438', NULL, 'CREA-PR 81234/D', 'PR', 1),
  (50, 'Marina Souza Pacheco', 11, NULL, NULL, '12712345675', 'CREA-PR 104577/D', 'PR', 1);
UPDATE Terceiro SET NumeroRegist = 'CRM-PR 24680' WHERE CodigoTerc = 48;

INSERT INTO AgenteRisco (CodigoAgenteRisco, DescrAgenteRisco, TipoRisco) VALUES
  (1, 'Ruído contínuo ou intermitente', 'F'), (2, 'Fumos metálicos', 'Q'), (3, 'Calor', 'F'),
  (4, 'Levantamento e transporte manual de peso', 'E'), (5, 'Queda de materiais', 'M'),
  (6, 'Eletricidade acima de 250 V', 'M');

-- The agents of each job in the operational units, and what the two reports measured.
CREATE TEMP TABLE DemoJobAgent (CodigoCargo, CodigoAgenteRisco, Medido2018, Medido2024, Tecnica, CA);
INSERT INTO DemoJobAgent VALUES
  (4, 1, '91 dB(A)', '86 dB(A)', 'Dosimetria (NHO 01)', '5745'),
  (4, 2, '3,2 mg/m³', '1,1 mg/m³', 'Gravimetria (NHO 08)', '11200'),
  (5, 1, '88 dB(A)', '84 dB(A)', 'Dosimetria (NHO 01)', '5745'),
  (5, 3, '27,4 IBUTG', '26,1 IBUTG', 'Termômetro de globo', NULL),
  (6, 1, '82 dB(A)', '80 dB(A)', 'Dosimetria (NHO 01)', '5745'),
  (7, 4, 'Até 25 kg', 'Até 20 kg', 'Avaliação qualitativa', NULL),
  (7, 5, 'Presente', 'Presente', 'Avaliação qualitativa', '29792'),
  (16, 6, '380 V', '380 V', 'Avaliação qualitativa', '30197');

WITH Report(Versao, DataHoraLaudo, CodigoTerc) AS (VALUES (1, '2018-06-12 09:30:00', 49), (2, '2024-06-18 14:00:00', 50))
INSERT INTO LaudoAmbiental (CodigoEmpresa, CodigoLaudoAmb, CodigoEstab, ClassifOrgan, CodigoCargo, DataHoraLaudo,
                            Responsavel, CodigoTerc)
SELECT O.CodigoEmpresa, row_number() OVER (ORDER BY R.Versao, O.CodigoEstab, O.ClassifOrgan, J.CodigoCargo),
       O.CodigoEstab, O.ClassifOrgan, J.CodigoCargo, R.DataHoraLaudo, 2, R.CodigoTerc
FROM Organograma O
JOIN (SELECT DISTINCT CodigoCargo FROM DemoJobAgent) J
CROSS JOIN Report R
WHERE O.CodigoEmpresa = 1 AND O.ClassifOrgan GLOB '2.*';

INSERT INTO LaudoAmbientalAgente (CodigoEmpresa, CodigoLaudoAmb, CodigoAgenteRisco, IntensConcent, TecnicaUtil,
                                  EpcEficaz, EpiEficaz, CertAprovEPI, EPIInviabTec, UsoIninterruptoEPI, PrazoValidade,
                                  PeriodicidadeTroca, Higienizacao)
SELECT L.CodigoEmpresa, L.CodigoLaudoAmb, A.CodigoAgenteRisco,
       iif(L.DataHoraLaudo < '2024-01-01', A.Medido2018, A.Medido2024), A.Tecnica, iif(L.DataHoraLaudo < '2024-01-01', 0, 1),
       iif(A.CA IS NULL, 0, 1), A.CA, 0, iif(A.CA IS NULL, 0, 1), iif(A.CA IS NULL, 0, 1), iif(A.CA IS NULL, 0, 1),
       iif(A.CA IS NULL, 0, 1)
FROM LaudoAmbiental L
JOIN DemoJobAgent A ON A.CodigoCargo = L.CodigoCargo;

-- Within the welding unit of the head office, the welders also inspect the welds.
INSERT INTO CargoOrganAtiv (CodigoEmpresa, CodigoEstab, ClassifOrgan, CodigoCargo, CodigoAtivTrab, DetalhAtivTrab)
VALUES (1, 1, '2.01.01', 4, 8, 'Ensaio visual e por líquido penetrante das soldas da linha de estruturas.');
-- Each activity of a job says what it is, as the occupational profile describes it.
UPDATE CargoAtivTrab SET DetalhAtivTrab = CASE CodigoAtivTrab
    WHEN 1 THEN 'Recebe, classifica e arquiva documentos e correspondências do setor.'
    WHEN 2 THEN 'Recebe clientes e visitantes, presta informações e encaminha os atendimentos.'
    WHEN 3 THEN 'Confere lançamentos, concilia contas bancárias e programa os pagamentos.'
    WHEN 4 THEN 'Planeja e ministra as aulas da sua disciplina, em sala e em laboratório.'
    WHEN 5 THEN 'Elabora, aplica e corrige avaliações e registra o desempenho dos alunos.'
    WHEN 6 THEN 'Solda peças e estruturas pelos processos MIG e eletrodo revestido, em bancada e em campo.'
    WHEN 7 THEN 'Prepara, opera e ajusta tornos, prensas e centros de usinagem conforme as ordens de produção.'
    WHEN 8 THEN 'Confere medidas e acabamento das peças com instrumentos de medição.'
    WHEN 9 THEN 'Distribui as tarefas da equipe e acompanha a produção do turno.'
    WHEN 10 THEN 'Recebe, confere, armazena e separa materiais e peças do almoxarifado.'
    WHEN 11 THEN 'Negocia propostas, prazos e condições comerciais com clientes e fornecedores.'
    WHEN 12 THEN 'Limpa e conserva pisos, móveis e instalações, com produtos de limpeza e equipamentos.'
    WHEN 13 THEN 'Controla a entrada e a saída de pessoas, veículos e materiais na portaria.'
    WHEN 14 THEN 'Mantém painéis, motores e instalações elétricas de baixa e média tensão.'
  END;
UPDATE Cargo SET CBO94 = CASE CodigoCargo WHEN 4 THEN '87230' WHEN 5 THEN '83290' WHEN 6 THEN '70040'
  WHEN 7 THEN '39390' WHEN 16 THEN '85110' WHEN 1 THEN '39310' WHEN 2 THEN '19990' END;

UPDATE FuncAdicional SET AgenteNocivo = '25', JaExposto = 1 WHERE CodigoEmpresa = 1 AND PercInsalub > 0;

-- The results of the factory's exams: one in seven alters, one in fourteen worse than before.
UPDATE ExameMedico SET DescrNaturezaPPP = CASE CodigoExameMed WHEN 1 THEN 'Clínico e audiometria de referência'
  WHEN 2 THEN 'Clínico e audiometria sequencial' WHEN 5 THEN 'Clínico demissional' ELSE DescrExameMed END;
UPDATE FuncExameMed SET ExameRSPPP = iif(CodigoExameMed = 1, 'R', 'S'),
  ResultExame = iif((CodigoFuncContr + julianday(DataExame)) % 7 = 0, 2, 1),
  AlterExame = iif((CodigoFuncContr + julianday(DataExame)) % 7 = 0,
                   iif((CodigoFuncContr + julianday(DataExame)) % 14 = 0, 2, 1), NULL)
WHERE CodigoEmpresa = 1 AND DataRealizado IS NOT NULL;

UPDATE AcidTrab SET NumeroCat = strftime('%Y', DataAcid) || '.' || printf('%06d', CodigoFuncContr * 37 + Seq) || '-'
                                || (CodigoFuncContr % 10) || '/01',
                    DataRegistroCat = date(DataAcid, '+1 day');

INSERT INTO Anotacao (CodigoAnot, DescrAnot, TipoAnot, ConstaPPP) VALUES (53, 'Proteção individual', 1, 1);
INSERT INTO FuncAnotacao (CodigoEmpresa, CodigoFuncContr, DataAnot, Seq, CodigoAnot, Observ)
SELECT CodigoEmpresa, CodigoFuncContr, max(DataAdm, '2019-03-01'), 9, 53,
       'Recebeu treinamento e protetor auricular tipo concha; a troca é semestral e a higienização, semanal.'
FROM DemoEmployee WHERE CodigoEmpresa = 1 AND instr(Traits, 'unhealthy') AND DataAdm <= '2026-11-30';
INSERT INTO EmpAnotacao (CodigoEmpresa, DataAnot, Seq, CodigoAnot, Observ, ConstaPPP) VALUES
  (1, '2019-03-01', 1, 53, 'Programa de conservação auditiva implantado em 2019, com enclausuramento das prensas em '
   || '2024.', 1);
