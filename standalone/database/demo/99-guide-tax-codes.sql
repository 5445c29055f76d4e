-- The taxes that the demo's guides are collected under, as every guide names its tax: the GPS of a company (2100), of
-- a company of the simplified regime (2003) and of a household employer (1600), that of the 11 % withheld from a
-- contractor's bill (2631), social-security taxes, and the FGTS of the ordinary return (115). Their protocol texts stay
-- empty, so that a protocol of the guides handed over names each guide by its kind (normal or 13th salary) and
-- competence.
INSERT INTO Imposto (CodigoImposto, VariacaoImposto, DescrImposto, CodigoGrupoImposto) VALUES
  (2100, 1, 'GPS - Empresas em Geral', '4.01'),
  (2003, 1, 'GPS - Simples - CNPJ', '4.01'),
  (1600, 1, 'GPS - Empregado Doméstico - Mensal', '4.01'),
  (2631, 1, 'GPS - Retenção sobre Nota Fiscal de Serviço', '4.01'),
  (115, 1, 'FGTS - Recolhimento e Informações à Previdência', '4.02');
