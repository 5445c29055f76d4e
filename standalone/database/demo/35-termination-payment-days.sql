-- A termination is paid within ten days of its end, at the establishment where the contract ends, on the day that
-- VDataPgtoRescisao gives. Notices of dismissal name their day of payment by the same rule (39-notice-records.sql).
UPDATE Rescisao AS R SET DataPgtoResc = P.DataPgtoResc
FROM VDataPgtoRescisao P
WHERE P.DataResc = R.DataResc AND P.CodigoEmpresa = R.CodigoEmpresa
  AND P.CodigoEstab = coalesce((SELECT L.CodigoEstab FROM FuncLocal L
                                WHERE L.CodigoEmpresa = R.CodigoEmpresa AND L.CodigoFuncContr = R.CodigoFuncContr
                                  AND L.DataTransf <= R.DataResc
                                ORDER BY L.DataTransf DESC LIMIT 1), 1)
  AND R.DataPgtoResc IS NOT P.DataPgtoResc;
