-- The eSocial registration-qualification check of the latest month: most people qualified, a few with
-- inconsistencies to mend, and one third party. Everyone else has never been checked.
INSERT INTO ESocialQualif (CodigoFuncPessoa, Data, Status, CodNisInv, CodCpfInv, CodCnisDn, CodCpfNome,
                           CodOrientacaoCpf, CodOrientacaoNis, Obs)
SELECT P.CodigoFuncPessoa, '2026-11-20',
  CASE P.CodigoFuncPessoa % 5 WHEN 0 THEN 2 WHEN 3 THEN 2 ELSE 1 END,
  0, 0,
  CASE P.CodigoFuncPessoa % 5 WHEN 0 THEN 1 ELSE 0 END,
  CASE P.CodigoFuncPessoa % 5 WHEN 3 THEN 1 ELSE 0 END,
  CASE P.CodigoFuncPessoa % 5 WHEN 3 THEN 1 ELSE 0 END,
  CASE P.CodigoFuncPessoa % 5 WHEN 0 THEN 2 ELSE 0 END,
  CASE P.CodigoFuncPessoa % 5
    WHEN 0 THEN 'Data de nascimento divergente no CNIS: atualizar o cadastro do NIS na Caixa.'
    WHEN 3 THEN 'Nome divergente no cadastro CPF: o empregado deve procurar a Receita Federal.'
  END
FROM FuncPessoa P
WHERE P.CodigoFuncPessoa <= 40;

INSERT INTO ESocialQualifTerc (CodigoTerc, Data, Status, CodCpfInv, CodOrientacaoCpf, Obs)
SELECT CodigoTerc, '2026-11-20', 2, 1, 1, 'CPF inválido: o autônomo deve procurar a Receita Federal.'
FROM Terceiro WHERE CodigoTerc = 1;
