-- Every call was accepted, the day after it was made, and its receipt is paid, so the call is closed.
UPDATE FuncContrIntermitente SET Situacao = 0, Status = 5;
