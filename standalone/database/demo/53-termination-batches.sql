-- The terminations of each month make a batch, numbered by the month.
INSERT INTO LoteRescisao (CodigoLote, DescrLote, Origem)
SELECT DISTINCT CAST(strftime('%Y%m', DataResc) AS INTEGER), 'Rescisões de ' || strftime('%m/%Y', DataResc), 0
FROM Rescisao;

INSERT INTO LoteRescisaoFunc (CodigoLote, CodigoEmpresa, CodigoFuncContr, Complementar)
SELECT CAST(strftime('%Y%m', DataResc) AS INTEGER), CodigoEmpresa, CodigoFuncContr, Complementar FROM Rescisao;
