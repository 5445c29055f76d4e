-- Whoever takes the transport voucher rides one town line, and one in three a metropolitan line as well.

INSERT INTO OutraEmpresa (CodigoOutEmp, NomeOutEmp, FantOutEmp, InscrFederal, CodigoTipoLograd, EnderOutEmp,
                          NumeroEnder, BairroOutEmp, SiglaEstado, CodigoMunic)
VALUES (451, 'Viação Aroeira Ltda', 'Viação Aroeira', '91.804.627/0001-50', 2, 'dos Tropeiros', 2300, 'Centro', 'PR', 1);

INSERT INTO LinhaVT (CodigoLinhaVT, NomeLinhaVT, CodigoOutEmp, ValorPasse) VALUES
  (1, 'Vila Nova - Centro', 451, 5.5), (2, 'Boa Vista - Distrito Industrial', 451, 5.5), (3, 'Metropolitana', 451, 6.8);

INSERT INTO FuncLinhaVT (CodigoEmpresa, CodigoFuncContr, CodigoLinhaVT)
SELECT CodigoEmpresa, CodigoFuncContr, 1 + N % 2 FROM DemoEmployee WHERE instr(Traits, 'transport')
UNION ALL
SELECT CodigoEmpresa, CodigoFuncContr, 3 FROM DemoEmployee WHERE instr(Traits, 'transport') AND N % 3 = 0;
