-- The household's domestic worker, who follows the other employees at every size. Her contract, payslips, vacation and
-- 13th salary are made by the rules of theirs.
INSERT INTO DemoEmployee (N, CodigoEmpresa, CodigoFuncContr, CodigoEstab, ClassifOrgan, CodigoCargo, Sexo, Kind, Salary,
                          DataAdm, DataDem, Traits)
SELECT max(N) + 1, 4, 1, 1, '1.01', 17, 2, 'monthly', 1850, '2019-03-11', NULL, 'domestic transport'
FROM DemoEmployee;
