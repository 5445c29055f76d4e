-- VFuncionarioNaData, under the same rules, with a row for each rate that a contract is paid at on DataRef: its salary
-- (CodigoProfTipoAula is null) and each lesson type that a teacher still gives. A contract paid only by lesson has the
-- salary row only while it has no other. The columns that end in Remun are those of the row's salary or rate.
CREATE VIEW VRemuneracaoNaData AS
SELECT
  F.*,
  R.CodigoProfTipoAula,
  (SELECT DescrProfTipoAula FROM ProfTipoAula
   WHERE CodigoEmpresa = R.CodigoEmpresa AND CodigoProfTipoAula = R.CodigoProfTipoAula) AS DescrProfTipoAula,
  CASE WHEN L.PorAula THEN 3 ELSE F.TipoSalario END AS TipoRemun,
  coalesce(R.ValorAula, F.ValorSal) AS ValorRemun,
  coalesce(R.DataInicial, F.DataInicialFS) AS DataInicialRemun,
  coalesce(R.SeqFuncSalario, F.SeqFuncSalario) AS SeqRemun,
  A.QtdeHoraDiurna + A.QtdeHoraNoturna AS CargaHorSemanalAula
FROM VFuncionarioNaData F
JOIN (SELECT 0 AS PorAula UNION SELECT 1) L ON NOT L.PorAula OR F.FormaCalculo IN (2, 3)
LEFT JOIN FuncSalarioProf R ON L.PorAula AND R.CodigoEmpresa = F.CodigoEmpresa AND R.CodigoFuncContr = F.CodigoFuncContr
  AND (R.DataInicial, R.SeqFuncSalario) = (SELECT DataInicial, SeqFuncSalario FROM FuncSalarioProf
    WHERE CodigoEmpresa = R.CodigoEmpresa AND CodigoFuncContr = R.CodigoFuncContr
      AND CodigoProfTipoAula = R.CodigoProfTipoAula AND DataInicial <= F.DataRef
    ORDER BY DataInicial DESC, SeqFuncSalario DESC LIMIT 1)
LEFT JOIN FuncContratoProf A ON A.CodigoEmpresa = R.CodigoEmpresa AND A.CodigoFuncContr = R.CodigoFuncContr
  AND A.CodigoProfTipoAula = R.CodigoProfTipoAula
  AND A.DataInicial = (SELECT max(DataInicial) FROM FuncContratoProf
    WHERE CodigoEmpresa = R.CodigoEmpresa AND CodigoFuncContr = R.CodigoFuncContr
      AND CodigoProfTipoAula = R.CodigoProfTipoAula AND DataInicial <= F.DataRef)
WHERE CASE
  WHEN L.PorAula THEN R.CodigoProfTipoAula IS NOT NULL
    AND (A.DataFinal IS NULL OR A.DataFinal >= min(F.DataRef, coalesce(F.DataDem, F.DataRef)))
  ELSE F.FormaCalculo IS NOT 2 OR NOT EXISTS (SELECT 1 FROM FuncSalarioProf P
    WHERE CodigoEmpresa = F.CodigoEmpresa AND CodigoFuncContr = F.CodigoFuncContr AND DataInicial <= F.DataRef
      AND coalesce((SELECT DataFinal FROM FuncContratoProf
        WHERE CodigoEmpresa = P.CodigoEmpresa AND CodigoFuncContr = P.CodigoFuncContr
          AND CodigoProfTipoAula = P.CodigoProfTipoAula AND DataInicial <= F.DataRef
        ORDER BY DataInicial DESC LIMIT 1), F.DataRef) >= min(F.DataRef, coalesce(F.DataDem, F.DataRef)))
END;
