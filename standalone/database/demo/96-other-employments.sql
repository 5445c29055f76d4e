-- Teachers of two lesson types also teach for an outside employer, which comes second to the INSS ceiling.

INSERT INTO OutraEmpresa (CodigoOutEmp, NomeOutEmp, FantOutEmp, InscrFederal, CodigoTipoLograd, EnderOutEmp,
                          NumeroEnder, BairroOutEmp, SiglaEstado, CodigoMunic) VALUES
  (303, 'Curso Preparatório Tainha Ltda', 'Curso Tainha', '90.582.693/0001-60', 1, 'da Praia', 12, 'Centro', 'SC', 1);

WITH Job(OrdemCalculo, Ours) AS (VALUES (1, 1), (2, NULL))
INSERT INTO MultiploVinculo (Compet, CodigoFuncPessoa, OrdemCalculo, CodigoEmpresa, CodigoFuncContr, CodigoOutEmp,
                             CategESocial, ValorSal, IndicadorDescINSS)
SELECT Compet, N, OrdemCalculo, CodigoEmpresa * Ours, CodigoFuncContr * Ours, iif(Ours, NULL, 303), 101,
       iif(Ours, Salary, 1800), Ours
FROM DemoPayslip, Job
WHERE instr(Traits, 'two-types');
