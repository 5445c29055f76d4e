-- A termination is paid within ten days of its end, on the day that VDataPgtoRescisao gives. Notices of dismissal name
-- their day of payment by the same rule (39-notice-records.sql).
UPDATE Rescisao SET DataPgtoResc = (SELECT DataPgtoResc FROM VDataPgtoRescisao WHERE DataResc = Rescisao.DataResc)
WHERE DataPgtoResc IS NOT (SELECT DataPgtoResc FROM VDataPgtoRescisao WHERE DataResc = Rescisao.DataResc);
