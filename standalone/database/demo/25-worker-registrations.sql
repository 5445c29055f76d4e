-- The registrations of each demo person.

-- The electoral title, registered in Paraná (06): eight digits, the state and two check digits, the
-- first of the digits weighted 2 to 9, the second of the state's and the first check digit weighted 7 to 9, modulo 11,
-- with 10 as 0.
CREATE TEMP TABLE DemoTitle (N INTEGER PRIMARY KEY, Digits TEXT);
INSERT INTO DemoTitle SELECT N, printf('%08d', (N * 5237 + 10391) % 99999989) FROM DemoEmployee;
WITH Place(Place) AS (SELECT value FROM json_each('[1,2,3,4,5,6,7,8]'))
UPDATE DemoTitle SET Digits = Digits || '06' ||
  (SELECT sum(substr(Digits, Place, 1) * (Place + 1)) % 11 % 10 FROM Place);
UPDATE DemoTitle SET Digits = Digits || ((6 * 8 + substr(Digits, 11, 1) * 9) % 11 % 10);
UPDATE FuncPessoa SET TitEleit = (SELECT Digits FROM DemoTitle WHERE N = CodigoFuncPessoa)
WHERE CodigoFuncPessoa IN (SELECT N FROM DemoTitle);

-- The PIS number was registered at the first job: at eighteen, or at the hire of one who started younger.
UPDATE FuncPessoa SET DataCadPIS = min(
  coalesce((SELECT min(DataAdm) FROM FuncContrato C WHERE C.CodigoFuncPessoa = FuncPessoa.CodigoFuncPessoa), '9999-12-31'),
  date(DataNasc, '+18 years', (CodigoFuncPessoa * 37 % 300) || ' days'))
WHERE PISFunc IS NOT NULL AND DataNasc IS NOT NULL;
