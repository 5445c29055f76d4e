-- The school is taxed in the simplified regime (Simples Nacional, size class 2): the employer's social security is
-- paid in the regime's single monthly guide, so its payroll bears no employer's part, RAT, other entities or the
-- employer's part on directors and the self-employed.
UPDATE CfgEmpresaPyxOpcao SET PorteEmp = 2 WHERE CodigoEmpresa = 2;
UPDATE GPS SET PercParteEmp = 0, PercParteSAT = 0, PercAcrescFAP = 1, PercParteTerc = 0, PercDirAuton = 0
WHERE CodigoEmpresa = 2;
