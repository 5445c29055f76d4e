-- Teachers' lesson types, weekly loads and rates. Each salary row has a load and a rate of the same date.

INSERT INTO ProfTipoAula (CodigoEmpresa, CodigoProfTipoAula, DescrProfTipoAula) VALUES
  (2, 1, 'Ensino Fundamental'), (2, 2, 'Ensino Médio'), (2, 3, 'Pré-Vestibular');

CREATE TEMP TABLE DemoLesson AS
SELECT CodigoEmpresa, CodigoFuncContr, iif(ClassifOrgan = '2.01.01', 1, 2) AS CodigoProfTipoAula,
       (15 + N % 2 * 5) * 60 AS DayMinutes, 0 AS NightMinutes, 1.0 AS RateFactor
FROM DemoEmployee WHERE Kind = 'teacher'
UNION ALL
SELECT CodigoEmpresa, CodigoFuncContr, 3, 0, 300, 1.25 FROM DemoEmployee WHERE instr(Traits, 'two-types');

INSERT INTO FuncSalarioProf (CodigoEmpresa, CodigoFuncContr, CodigoProfTipoAula, DataInicial, ValorAula)
SELECT CodigoEmpresa, CodigoFuncContr, CodigoProfTipoAula, DataInicial, round(ValorSal * RateFactor, 2)
FROM DemoLesson
JOIN FuncSalario USING (CodigoEmpresa, CodigoFuncContr);

INSERT INTO FuncContratoProf (CodigoEmpresa, CodigoFuncContr, CodigoProfTipoAula, DataInicial, DataFinal,
                              QtdeHoraDiurna, QtdeHoraNoturna, CodigoMotivo)
SELECT CodigoEmpresa, CodigoFuncContr, CodigoProfTipoAula, DataInicial,
       date(lead(DataInicial) OVER (PARTITION BY CodigoEmpresa, CodigoFuncContr, CodigoProfTipoAula
                                    ORDER BY DataInicial), '-1 day'),
       DayMinutes, NightMinutes, CodigoMotivo
FROM DemoLesson
JOIN FuncSalario USING (CodigoEmpresa, CodigoFuncContr);
UPDATE FuncContratoProf SET Status = 2 WHERE DataFinal IS NOT NULL;

WITH Weekday(DiaSemana) AS (VALUES (2), (3), (4), (5), (6))
INSERT INTO FuncEscalaProfDet (CodigoEmpresa, CodigoFuncContr, CodigoProfTipoAula, DataInicial, DiaSemana,
                               QtdeHoraDiurna, QtdeHoraNoturna)
SELECT CodigoEmpresa, CodigoFuncContr, CodigoProfTipoAula, DataInicial, DiaSemana, QtdeHoraDiurna / 5,
       QtdeHoraNoturna / 5
FROM FuncContratoProf, Weekday;
