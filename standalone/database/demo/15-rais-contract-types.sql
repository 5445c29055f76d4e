-- The contract types that the RAIS leaves out: interns, the self-employed and directors for whom the company deposits
-- no FGTS.
UPDATE TipoContrato SET ConstaRais = 0 WHERE TipoContr IN ('04', '05', '11');
