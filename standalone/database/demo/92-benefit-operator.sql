-- The meal-benefit operator, which supplies the meal vouchers of 92-benefit-vouchers.sql.
INSERT INTO OutraEmpresa (CodigoOutEmp, NomeOutEmp, FantOutEmp, InscrFederal, CodigoTipoLograd, EnderOutEmp,
                          NumeroEnder, BairroOutEmp, SiglaEstado, CodigoMunic)
VALUES (461, 'Ipê Refeições Convênios Ltda', 'Ipê Refeições', '92.915.738/0001-05', 1, 'XV de Novembro', 480, 'Centro',
        'PR', 1);
INSERT INTO OutraEmpEmp (CodigoEmpresa, CodigoOutEmp, TipoOutEmp) SELECT CodigoEmpresa, 461, 3 FROM Empresa;
