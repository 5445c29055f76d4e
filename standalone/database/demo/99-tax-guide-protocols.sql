-- What the protocol of the guides handed over names the union taxes by.
UPDATE Imposto SET DescrProtocolo = 'GRCS Contribuição Patronal' WHERE CodigoImposto = 8001 AND DescrProtocolo IS NULL;
UPDATE Imposto SET DescrProtocolo = 'GRCS Mensalidade Sindical' WHERE CodigoImposto = 8004 AND DescrProtocolo IS NULL;
