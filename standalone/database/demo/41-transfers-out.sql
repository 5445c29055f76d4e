-- A contract that changes establishment leaves the old one on the day of the change.

INSERT INTO TransfFuncSaida (CodigoEmpresa, CodigoFuncContr, DataTransf, CodigoEstab, CodigoEmpresaDestino,
                             CodigoEstabDestino)
SELECT L.CodigoEmpresa, L.CodigoFuncContr, L.DataTransf, P.CodigoEstab, L.CodigoEmpresa, L.CodigoEstab
FROM FuncLocal L
JOIN FuncLocal P ON P.CodigoEmpresa = L.CodigoEmpresa AND P.CodigoFuncContr = L.CodigoFuncContr
  AND P.DataTransf = (SELECT max(DataTransf) FROM FuncLocal B
                      WHERE B.CodigoEmpresa = L.CodigoEmpresa AND B.CodigoFuncContr = L.CodigoFuncContr
                        AND B.DataTransf < L.DataTransf)
WHERE P.CodigoEstab <> L.CodigoEstab;
