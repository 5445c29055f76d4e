-- Health and dental plans, which cover all of the holder's dependants.

WITH Offer(Trait, CodigoOutEmp, Descricao, Valor, ValorBenfEmp) AS (VALUES
  ('health', 201, 'Enfermaria', 89.90, 210), ('dental', 202, 'Odontológico', 24.50, 0))
INSERT INTO FuncPlanoSaude (CodigoEmpresa, CodigoFuncContr, CodigoOutEmp, DataInicial, DataFinal, CodigoTipoPlanoSaude,
                            Matricula, Descricao, Valor, ValorBenfEmp)
SELECT CodigoEmpresa, CodigoFuncContr, CodigoOutEmp, DataAdm, DataDem, 1, printf('%d%06d', CodigoOutEmp, N), Descricao,
       Valor, ValorBenfEmp
FROM DemoEmployee
JOIN Offer ON instr(Traits, Trait);

INSERT INTO FuncPlanoSaudeDepend (CodigoEmpresa, CodigoFuncContr, CodigoOutEmp, DataInicial, CodigoDepend,
                                  CodigoTipoPlanoSaude, Matricula, Descricao, Valor)
SELECT CodigoEmpresa, CodigoFuncContr, CodigoOutEmp, DataInicial, CodigoDepend, CodigoTipoPlanoSaude,
       Matricula || '-' || CodigoDepend, Descricao, round(Valor * 0.6, 2)
FROM FuncPlanoSaude
JOIN Dependente USING (CodigoEmpresa, CodigoFuncContr);

-- An intermittent worker's charge also names the month's call, whose receipt repeats the payslip.
INSERT INTO CalculoFuncPlanoSaude (CodigoEmpresa, CodigoFuncContr, CodigoPerCalculo, CodigoOutEmp, CodigoDepend, Valor,
                                   ValorBenfEmp, DataPgto, CodigoConvocacao)
SELECT CodigoEmpresa, CodigoFuncContr, CodigoPerCalculo, CodigoOutEmp, CodigoDepend, Valor, ValorBenfEmp, PayDay,
       iif(Kind = 'intermittent', Month, NULL)
FROM (SELECT CodigoEmpresa, CodigoFuncContr, CodigoOutEmp, NULL AS CodigoDepend, Valor, ValorBenfEmp FROM FuncPlanoSaude
      UNION ALL
      SELECT CodigoEmpresa, CodigoFuncContr, CodigoOutEmp, CodigoDepend, Valor, ValorBenfEmp FROM FuncPlanoSaudeDepend)
JOIN DemoPayslip USING (CodigoEmpresa, CodigoFuncContr)
JOIN DemoMonth USING (Month)
ORDER BY 1, 2, 3, 4, 5;

INSERT INTO DemoLine (Payslip, CodigoEvento, Valor)
SELECT Payslip, 240, round(sum(Valor), 2)
FROM DemoPayslip
JOIN CalculoFuncPlanoSaude USING (CodigoEmpresa, CodigoFuncContr, CodigoPerCalculo)
GROUP BY Payslip;
