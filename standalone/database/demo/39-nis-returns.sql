-- The return of the latest NIS registration submission: three employees of the factory and one of the school came
-- back with inconsistencies, the first with two.
WITH Error(CodigoEmpresa, CodigoFuncContr, Sequencia, CodigoCampo, DescricaoCampo, CodigoErro, Inconsistencia) AS (
  VALUES (1, 3, 1, 5, 'Nome da mãe', 'E012', 'Nome da mãe diverge do cadastro do trabalhador'),
         (1, 3, 2, 9, 'Data de nascimento', 'E031', 'Data de nascimento diverge do cadastro do trabalhador'),
         (1, 7, 1, 12, 'CPF', 'E047', 'CPF não pertence ao trabalhador informado'),
         (1, 11, 1, 14, 'CTPS', 'E052', 'Série da CTPS inválida'),
         (2, 4, 1, 3, 'Nome do trabalhador', 'E008', 'Nome com caracteres inválidos'))
INSERT INTO RetornoNIS (CodigoEmpresa, CodigoFuncContr, Sequencia, CodigoCampo, DescricaoCampo, CodigoErro,
                        Inconsistencia)
SELECT Error.* FROM Error JOIN FuncContrato USING (CodigoEmpresa, CodigoFuncContr);
