-- What the registration forms show beyond the other histories: the councils and periods of stability, a long history
-- for the first employee, a 12 x 36 schedule, and the first employee's father and eldest daughter, who draw no family
-- allowance. It comes after the payslips, which count the dependants who draw one.

INSERT INTO ConselhoProfis (CodigoConselho, NomeConselho, SiglaConselho) VALUES
  (1, 'Conselho Regional de Contabilidade do Paraná', 'CRC-PR'), (2, 'Conselho Regional de Engenharia', 'CREA-PR');
INSERT INTO Estabilidade (CodigoEstabil, DescrEstabil) VALUES
  (1, 'Gestante'), (2, 'Acidente de trabalho'), (3, 'Membro da CIPA'), (4, 'Dirigente sindical');

-- Analysts and engineers are registered in their councils.
INSERT INTO FuncConselho (CodigoEmpresa, CodigoFuncContr, CodigoConselho, NumeroRegistro)
SELECT CodigoEmpresa, CodigoFuncContr, iif(CodigoCargo = 2, 1, 2), 'PR-' || (40000 + N)
FROM DemoEmployee WHERE CodigoCargo IN (2, 6);

-- Twelve hours of work and thirty-six of rest: a cycle of two days, which is no week.
INSERT INTO Escala (CodigoEscala, DescrEscala, CargaHorMensal, CargaHorSemanal, CargaHorDiaria) VALUES
  (4, 'Plantão 12 x 36', 11160, 2520, 660);
INSERT INTO Horario (CodigoHorario, DescrHorario, TipoHorario) VALUES (7, '07:00-13:00 14:00-19:00', 1);
INSERT INTO HorarioDetalhe (CodigoHorario, Seq, HoraEntrada, HoraSaida, NumeroHoras) VALUES
  (7, 1, 420, 780, 360), (7, 2, 840, 1140, 300);
INSERT INTO EscalaDetalhe (CodigoEscala, Seq, DiaSemana, CodigoHorario) VALUES (4, 1, NULL, 7), (4, 2, NULL, 6);
WITH T(Day, Estab, Unit) AS (VALUES ('2018-03-01', 2, '1.01.02'), ('2020-02-03', 1, '1.01.02'))

-- The first employee's years before the latest: a transfer to the branch and back to another unit, a spell on the
-- 12 x 36 schedule, two short leaves, a raise, a note and a period of stability as a member of the safety committee.
INSERT INTO FuncLocal (CodigoEmpresa, CodigoFuncContr, DataTransf, CodigoEstab, ClassifOrgan, TipoTransf, TipoAdmCaged,
                       CodigoMotivo, CodigoCentroCusto, CodigoLocalCtb)
SELECT CodigoEmpresa, CodigoFuncContr, Day, Estab, Unit, 1, 70, 4, 1, 1
FROM DemoEmployee, T
WHERE N = 1;
WITH T(Day, Escala) AS (VALUES ('2018-03-01', 4), ('2020-02-03', 1))
INSERT INTO FuncEscala (CodigoEmpresa, CodigoFuncContr, DataInicial, CodigoEscala)
SELECT CodigoEmpresa, CodigoFuncContr, Day, Escala
FROM DemoEmployee, T
WHERE N = 1;
INSERT INTO FuncSalario (CodigoEmpresa, CodigoFuncContr, DataInicial, DataEfeito, TipoSalario, ValorSal, CodigoMotivo)
SELECT CodigoEmpresa, CodigoFuncContr, '2019-05-01', '2019-05-01', 1, round(S.ValorSal * 1.02, 2), 2
FROM DemoEmployee JOIN FuncSalario S USING (CodigoEmpresa, CodigoFuncContr)
WHERE N = 1 AND S.DataInicial = DataAdm;
WITH T(Since, Until, Sit, Days) AS (VALUES ('2019-09-09', '2019-09-13', 10, 5), ('2021-04-12', '2021-04-16', 10, 5))
INSERT INTO Afastamento (CodigoEmpresa, CodigoFuncContr, DataAfast, DataTermino, CodigoSit, DiasLicMedica)
SELECT CodigoEmpresa, CodigoFuncContr, Since, Until, Sit, Days
FROM DemoEmployee, T
WHERE N = 1;
INSERT INTO Anotacao (CodigoAnot, DescrAnot, TipoAnot) VALUES (1, 'Elogio', 1);
INSERT INTO FuncAnotacao (CodigoEmpresa, CodigoFuncContr, DataAnot, Seq, CodigoAnot, Observ)
SELECT CodigoEmpresa, CodigoFuncContr, '2022-12-15', 1, 1, 'Conduziu o fechamento anual sem atrasos.'
FROM DemoEmployee WHERE N = 1;
INSERT INTO FuncEstabil (CodigoEmpresa, CodigoFuncContr, DataInicial, DataFinal, CodigoEstabil)
SELECT CodigoEmpresa, CodigoFuncContr, '2023-03-01', '2025-02-28', 3 FROM DemoEmployee WHERE N = 1;

WITH D(Code, Name, Born, Sex, Kinship, AllowanceAge, TaxAge) AS (VALUES
  (4, 'Sofia', '2009-04-20', 2, '01', 14, 21), (5, 'Antônio', '1958-07-02', 1, '03', 0, 99))
INSERT INTO Dependente (CodigoEmpresa, CodigoFuncContr, CodigoDepend, NomeDepend, DataNasc, Sexo, Parentesco,
                        IdadeLimSalFam, IdadeLimIR)
SELECT CodigoEmpresa, CodigoFuncContr, D.Code,
       CASE WHEN D.Kinship = '03' AND D.Sex = 1 AND P.NomePai IS NOT NULL THEN P.NomePai  -- the father of the record
            ELSE D.Name || substr(P.NomeFunc, instr(P.NomeFunc, ' ')) END,
       D.Born, D.Sex, D.Kinship, D.AllowanceAge, D.TaxAge
FROM DemoEmployee
JOIN FuncPessoa P ON P.CodigoFuncPessoa = N
CROSS JOIN D
WHERE N = 1;
