-- Disciplinary notes, children's records, medical reports and a contract in the user's own words.

INSERT INTO Anotacao (CodigoAnot, DescrAnot, TipoAnot) VALUES
  (21, 'Advertência por falta injustificada', 2), (22, 'Suspensão por reincidência', 3);
WITH Note(DataAnot, Seq, CodigoAnot, Observ, DiasSuspensao) AS (VALUES
  ('2026-11-11', 1, 21, 'Faltou ao trabalho em 10/11/2026, sem apresentar justificativa.', NULL),
  ('2026-11-11', 2, 21, 'Não avisou a chefia, o que deixou o posto descoberto durante todo o turno.', NULL),
  ('2026-11-27', 1, 22, 'Deixou o posto sem autorização em 26/11/2026, depois de advertência por escrito.', 1))
INSERT INTO FuncAnotacao (CodigoEmpresa, CodigoFuncContr, DataAnot, Seq, CodigoAnot, Observ, DiasSuspensao)
SELECT CodigoEmpresa, CodigoFuncContr, DataAnot, Seq, CodigoAnot, Observ, DiasSuspensao
FROM DemoEmployee, Note
WHERE instr(Traits, 'absent') AND (CodigoAnot = 21 OR N % 40 = 13);

-- A third of the younger children have a current vaccination record and a third an old one; the rest have none.
UPDATE Dependente SET DataVacin = iif(CodigoFuncContr % 3 = 0, '2026-06-10', '2025-05-12')
WHERE CodigoDepend = 1 AND CodigoFuncContr % 3 < 2;
INSERT INTO DependFreqEscolar (CodigoEmpresa, CodigoFuncContr, CodigoDepend, DataComprov)
SELECT CodigoEmpresa, CodigoFuncContr, CodigoDepend, iif(CodigoFuncContr % 2 = 0, '2026-05-15', '2025-11-14')
FROM Dependente WHERE CodigoDepend = 2;

-- The first is for the self-employed electrician.
INSERT INTO LaudoMedico (CodigoEmpresa, CodigoLaudo, DataLaudo, Responsavel, CodigoTerc, MotivoLaudo)
VALUES (1, 1, '2026-11-05', 2, 1, 'Aptidão para trabalho em altura');
INSERT INTO LaudoMedico (CodigoEmpresa, CodigoLaudo, CodigoEstab, DataLaudo, CodigoFuncContr, MotivoLaudo, Parecer,
                         NomeMedico, CRMMedico)
SELECT CodigoEmpresa, 1 + N, CodigoEstab, '2026-11-10', CodigoFuncContr, 'Afastamento por mais de quinze dias',
       'Segue em tratamento, sem condições de exercer a função. Reavaliar em sessenta dias.', 'Lúcia Brandão Vilela',
       '00123/PR'
FROM DemoEmployee WHERE instr(Traits, 'sick');

INSERT INTO ContratoPersonalizado (CodigoContratoPerso, DescrContratoPerso) VALUES (1, 'Termo de confidencialidade');
INSERT INTO ContratoPersonalizadoDet (CodigoContratoPerso, Seq, DetalheContratoPerso) VALUES (1, 1,
'{\rtf1\ansi\ansicpg1252{\fonttbl{\f1 Verdana;}}\b TERMO DE CONFIDENCIALIDADE\b0\par\par
[NomeEmpresa], inscrita sob o n\''ba [InscrFederal], situada na [EnderecoEstab], e [NomeFunc],
\~CPF [CPFFunc], que nela trabalha desde [DataAdm] no cargo de [DescrCargo], ajustam o que segue.\par\par
1. As informa\''e7\''f5es sobre clientes, pre\''e7os e m\''e9todos da empresa s\''f3 podem ser usadas no trabalho,
\~e n\''e3o ser\''e3o repassadas a terceiros.\par\par
2. Ao fim do contrato, os documentos e equipamentos recebidos ser\''e3o devolvidos.\par\par
[NomeMunic], [DataEmissaoExtenso].\par\par\par
________________________________________\par
[NomeEmpresa]\par\par\par
________________________________________\par
[NomeFunc]\par
\wpparflg64\plain\f1\fs20\cf15\{Quebra Pagina\}\par
\b RECIBO\b0\par\par
Eu, [NomeFunc], recebi de [NomeEmpresa] uma via do termo de confidencialidade em [DataEmissao].\par\par\par
________________________________________\par
[NomeFunc]\par}');
