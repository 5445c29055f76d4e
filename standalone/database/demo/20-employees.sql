-- Who the demo employees are. Forty profiles repeat, with other names, dates and salaries, up to DemoSize.

-- Salary is the latest, by the month, day or hour as Kind says. A null hire date is worked out from the row number.
-- Traits name the special cases that later files look for with instr(); none may be part of another's name.
CREATE TEMP TABLE DemoProfile (
  Slot INTEGER PRIMARY KEY, Company, Estab, Unit, Job, Sex, Kind, Salary, Hired, Dismissed, Traits
);
INSERT INTO DemoProfile VALUES
  (1, 1, 1, '1.01.02', 2, 2, 'monthly', 5400, NULL, NULL, 'children spouse health dental overtime member promoted'),
  (2, 2, 1, '2.01.01', 3, 1, 'teacher', 48, NULL, NULL, 'two-types children health member'),
  (3, 3, 1, '2.01.01', 11, 2, 'monthly', 1850, NULL, NULL, 'two-takers children transport'),
  (4, 3, 1, '2.02.01', 11, 1, 'intermittent', 14, NULL, NULL, ''),
  (5, 1, 1, '2.01.01', 4, 1, 'hourly', 17.5, NULL, NULL, 'overtime unhealthy pension children member transport'),
  (6, 1, 1, '1.01.01', 9, 1, 'director', 16000, NULL, NULL, 'spouse health'),
  (7, 1, 1, '1.01.02', 14, 2, 'apprentice', 980, '2026-02-02', NULL, 'transport'),
  (8, 1, 2, '2.01.02', 5, 1, 'monthly', 2900, '2026-11-09', NULL, 'transport'),
  (9, 1, 2, '2.01.02', 5, 2, 'monthly', 3100, NULL, '2026-11-18', 'member transport'),
  (10, 1, 1, '2.02.01', 7, 1, 'monthly', 3600, NULL, NULL, 'vacation health children'),
  (11, 1, 1, '2.01.02', 6, 2, 'monthly', 7200, NULL, NULL, 'relocated health social-name'),
  (12, 2, 1, '1.02.01', 1, 2, 'monthly', 2500, NULL, NULL, 'maternity health children'),
  (13, 3, 1, '2.01.02', 12, 1, 'monthly', 2250, NULL, NULL, 'one-taker overtime absent transport member'),
  (14, 1, 2, '2.01.01', 4, 1, 'hourly', 16.8, NULL, NULL, 'sick unhealthy member night'),
  (15, 2, 1, '2.01.02', 3, 2, 'teacher', 56, NULL, NULL, 'health dental spouse'),
  (16, 1, 1, '1.02.01', 8, 2, 'commission', 2100, NULL, NULL, 'health transport'),
  (17, 2, 1, '1.01.02', 15, 1, 'intern', 1200, '2026-03-02', NULL, ''),
  (18, 3, 2, '2.01.01', 11, 2, 'daily', 68, NULL, NULL, 'one-taker children transport unhealthy'),
  (19, 1, 1, '2.01.02', 16, 1, 'monthly', 4100, NULL, NULL, 'hazard overtime pension health member'),
  (20, 1, 1, '1.01.02', 1, 1, 'monthly', 2400, NULL, NULL, 'physical transport health reassigned'),
  (21, 2, 1, '2.02.01', 10, 2, 'monthly', 8900, NULL, NULL, 'vacation health dental children spouse'),
  (22, 3, 1, '1.01.01', 9, 2, 'director-fgts', 11000, NULL, NULL, 'health'),
  (23, 1, 2, '2.02.01', 7, 1, 'monthly', 2700, '2026-10-05', NULL, 'transport absent children'),
  (24, 3, 2, '2.01.02', 12, 1, 'monthly', 2200, NULL, '2026-06-19', 'one-taker transport'),
  (25, 2, 1, '2.01.02', 3, 1, 'teacher', 52, '2026-10-13', NULL, 'two-types'),
  (26, 3, 1, '2.02.01', 12, 2, 'intermittent', 16, '2026-04-01', NULL, 'children health pension'),
  (27, 1, 1, '2.01.01', 4, 2, 'hourly', 18.2, NULL, NULL, 'overtime unhealthy accident member health'),
  (28, 3, 1, '1.01.02', 1, 1, 'green-yellow', 1950, '2026-09-01', NULL, 'transport'),
  (29, 1, 2, '2.01.02', 5, 1, 'monthly', 3050, NULL, NULL, 'hearing overtime transport member children'),
  (30, 2, 1, '1.01.01', 9, 2, 'director', 12500, NULL, NULL, ''),
  (31, 3, 1, '1.02.01', 13, 1, 'monthly', 9800, NULL, NULL, 'health spouse children pension promoted'),
  (32, 1, 1, '1.02.01', 8, 1, 'commission', 2100, '2026-01-12', NULL, 'transport'),
  (33, 3, 2, '2.01.01', 11, 2, 'monthly', 1850, '2026-08-17', '2026-11-14', 'one-taker transport'),
  (34, 1, 2, '2.01.01', 6, 1, 'monthly', 6800, NULL, NULL, 'health dental spouse overtime hazard'),
  (35, 2, 1, '1.02.01', 14, 1, 'apprentice', 980, '2025-12-01', NULL, 'transport'),
  (36, 3, 1, '2.01.01', 11, 1, 'monthly', 1900, NULL, NULL, 'two-takers absent member transport visual night'),
  (37, 1, 1, '2.02.01', 7, 2, 'monthly', 2850, NULL, '2026-02-20', 'health transport'),
  (38, 2, 1, '2.01.01', 3, 2, 'teacher', 45, NULL, NULL, 'children member transport'),
  (39, 3, 2, '1.01.02', 2, 2, 'monthly', 4700, '2026-11-03', NULL, 'health spouse'),
  (40, 1, 2, '2.01.02', 5, 1, 'hourly', 14.9, NULL, NULL, 'overtime absent transport member social-name');

-- Leavers whose terminations show each cause and shape that the termination statements print (made in
-- 51-termination-shapes.sql). They follow the repeated profiles at every size, so that every demo has them, and take
-- the last contract codes of their companies, so that the codes of the others stay the same at every size.
CREATE TEMP TABLE DemoLeaverProfile (
  Slot INTEGER PRIMARY KEY, Company, Estab, Unit, Job, Sex, Kind, Salary, Hired, Dismissed, Traits
);
INSERT INTO DemoLeaverProfile VALUES
  (1, 1, 1, '2.01.02', 5, 1, 'monthly', 3000, '2022-03-01', '2026-06-10', 'notice-indemnified'),
  (2, 1, 2, '2.02.01', 7, 2, 'monthly', 2600, '2021-05-03', '2026-09-15', 'notice-unworked childbirth'),
  (3, 3, 1, '2.01.01', 11, 1, 'monthly', 2300, '2020-02-10', '2026-04-22', 'just-cause'),
  (4, 3, 2, '2.01.02', 12, 2, 'monthly', 2100, '2025-11-03', '2026-10-30', 'fixed-term'),
  (5, 1, 1, '2.01.01', 4, 1, 'monthly', 2400, '2025-09-01', '2026-05-20', 'early-by-employer'),
  (6, 1, 2, '2.01.02', 5, 2, 'monthly', 2200, '2025-10-06', '2026-07-10', 'early-by-employee'),
  (7, 1, 1, '1.02.01', 8, 1, 'commission', 2300, '2018-08-13', '2026-08-28', 'agreement'),
  (8, 2, 1, '2.01.01', 3, 2, 'teacher', 50, '2019-02-04', '2026-07-17', 'notice-indemnified'),
  (9, 3, 1, '1.01.02', 1, 2, 'monthly', 3800, '2017-06-05', '2026-10-09', 'notice-indemnified pension health'),
  (10, 1, 1, '2.01.01', 4, 1, 'hourly', 18, '2016-09-12', '2026-09-30', 'notice-indemnified overtime'),
  (11, 1, 2, '2.01.02', 5, 2, 'monthly', 2750, '2019-04-01', '2026-07-31', 'notice-indemnified overdue'),
  (12, 3, 2, '2.01.01', 11, 1, 'monthly', 2450, '2020-08-03', '2026-08-14', 'notice-worked');

-- N is the row number. Contract codes start at 1 in each company, so companies have equal codes.
CREATE TEMP TABLE DemoEmployee (
  N INTEGER PRIMARY KEY, CodigoEmpresa INTEGER, CodigoFuncContr INTEGER, CodigoEstab INTEGER, ClassifOrgan TEXT,
  CodigoCargo INTEGER, Sexo INTEGER, Kind TEXT, Salary REAL, DataAdm DATE, DataDem DATE, Traits TEXT,
  UNIQUE (CodigoEmpresa, CodigoFuncContr)
);
WITH RECURSIVE Number(N) AS (SELECT 1 UNION ALL SELECT N + 1 FROM Number WHERE N < (SELECT Employees FROM DemoSize))
INSERT INTO DemoEmployee
SELECT N, Company, row_number() OVER (PARTITION BY Company ORDER BY N), Estab, Unit, Job, Sex, Kind, Salary, Hired,
       Dismissed, Traits
FROM (SELECT N, Company, Estab, Unit, Job, Sex, Kind, round(Salary * (1 + (N - 1) / 40 % 17 / 100.0), 2) AS Salary,
             coalesce(Hired, date('2013-01-07', (N * 137 % 570 * 7) || ' days')) AS Hired, Dismissed, Traits
      FROM Number
      JOIN DemoProfile ON Slot = (N - 1) % 40 + 1
      UNION ALL
      SELECT (SELECT Employees FROM DemoSize) + Slot, Company, Estab, Unit, Job, Sex, Kind, Salary, Hired, Dismissed,
             Traits
      FROM DemoLeaverProfile);

-- Words for names and addresses, numbered from 0 in each list.
CREATE TEMP TABLE DemoWord (List TEXT, Number INTEGER, Word TEXT, PRIMARY KEY (List, Number)) WITHOUT ROWID;
INSERT INTO DemoWord
SELECT 'given 1', key, value FROM json_each('["João", "Antônio", "Carlos", "Édson", "Luís", "Marcos", "André", "Paulo",
  "Sérgio", "Rafael", "Fábio", "Tiago", "Vinícius", "Bruno", "Ícaro", "Gustavo", "Otávio", "Caio", "Henrique"]')
UNION ALL
SELECT 'given 2', key, value FROM json_each('["Maria", "Ângela", "Beatriz", "Cláudia", "Débora", "Érica", "Fernanda",
  "Helena", "Inês", "Júlia", "Larissa", "Márcia", "Natália", "Patrícia", "Renata", "Sônia", "Tânia", "Vitória", "Ana"]')
UNION ALL
SELECT 'family', key, value FROM json_each('["Silva", "Araújo", "Conceição", "Souza", "Gonçalves", "Pereira", "Lima",
  "Magalhães", "Ribeiro", "Simões", "Carvalho", "D''Ávila", "Teixeira", "Falcão", "Moreira", "Assunção", "Barbosa",
  "Guimarães", "Nogueira", "Rocha", "Estêvão", "Cardoso", "Macedo"]')
UNION ALL
SELECT 'street', key, value FROM json_each('["das Acácias", "São Jerônimo", "dos Pioneiros", "da Estação", "do Bosque",
  "Sete de Abril", "das Palmeiras"]')
UNION ALL
SELECT 'district', key, value FROM json_each('["Centro", "Vila Nova", "Jardim América", "Boa Vista", "São Cristóvão"]');
