-- Every calculated line names its event, and the reports join the two: a line whose event were missing would drop out
-- of its payslip, receipt or listing and of their totals without a word. So a line needs its event, and an event cannot
-- go, or change its code, while lines name it. A payslip's lines also need their calculation: see 44-calculated-lines.

CREATE TRIGGER Evento_DELETE_references BEFORE DELETE ON Evento BEGIN SELECT CASE
WHEN EXISTS (SELECT 1 FROM CalculoEvento L WHERE L.CodigoEvento = old.CodigoEvento)
  THEN raise(ABORT, 'Evento: o evento tem linhas calculadas em CalculoEvento; apague-as antes')
WHEN EXISTS (SELECT 1 FROM CalculoProf L WHERE L.CodigoEvento = old.CodigoEvento)
  THEN raise(ABORT, 'Evento: o evento tem linhas calculadas em CalculoProf; apague-as antes')
WHEN EXISTS (SELECT 1 FROM CalculoRateio L WHERE L.CodigoEvento = old.CodigoEvento)
  THEN raise(ABORT, 'Evento: o evento tem linhas calculadas em CalculoRateio; apague-as antes')
WHEN EXISTS (SELECT 1 FROM MemoriaCalculo L WHERE L.CodigoEvento = old.CodigoEvento)
  THEN raise(ABORT, 'Evento: o evento tem linhas calculadas em MemoriaCalculo; apague-as antes')
WHEN EXISTS (SELECT 1 FROM FeriasEvento L WHERE L.CodigoEvento = old.CodigoEvento)
  THEN raise(ABORT, 'Evento: o evento tem linhas calculadas em FeriasEvento; apague-as antes')
WHEN EXISTS (SELECT 1 FROM FeriasEvDcto L WHERE L.CodigoEvento = old.CodigoEvento)
  THEN raise(ABORT, 'Evento: o evento tem linhas calculadas em FeriasEvDcto; apague-as antes')
WHEN EXISTS (SELECT 1 FROM RescisaoEvento L WHERE L.CodigoEvento = old.CodigoEvento)
  THEN raise(ABORT, 'Evento: o evento tem linhas calculadas em RescisaoEvento; apague-as antes')
WHEN EXISTS (SELECT 1 FROM IntermitenteEvento L WHERE L.CodigoEvento = old.CodigoEvento)
  THEN raise(ABORT, 'Evento: o evento tem linhas calculadas em IntermitenteEvento; apague-as antes')
WHEN EXISTS (SELECT 1 FROM SindDissidioCalculoParcDet L WHERE L.CodigoEvento = old.CodigoEvento)
  THEN raise(ABORT, 'Evento: o evento tem linhas calculadas em SindDissidioCalculoParcDet; apague-as antes')
END; END;

CREATE TRIGGER Evento_UPDATE_references AFTER UPDATE OF CodigoEvento ON Evento
WHEN old.CodigoEvento IS NOT new.CodigoEvento BEGIN SELECT CASE
WHEN EXISTS (SELECT 1 FROM CalculoEvento L WHERE L.CodigoEvento = old.CodigoEvento)
  THEN raise(ABORT, 'Evento: o evento tem linhas calculadas em CalculoEvento; mude-as antes')
WHEN EXISTS (SELECT 1 FROM CalculoProf L WHERE L.CodigoEvento = old.CodigoEvento)
  THEN raise(ABORT, 'Evento: o evento tem linhas calculadas em CalculoProf; mude-as antes')
WHEN EXISTS (SELECT 1 FROM CalculoRateio L WHERE L.CodigoEvento = old.CodigoEvento)
  THEN raise(ABORT, 'Evento: o evento tem linhas calculadas em CalculoRateio; mude-as antes')
WHEN EXISTS (SELECT 1 FROM MemoriaCalculo L WHERE L.CodigoEvento = old.CodigoEvento)
  THEN raise(ABORT, 'Evento: o evento tem linhas calculadas em MemoriaCalculo; mude-as antes')
WHEN EXISTS (SELECT 1 FROM FeriasEvento L WHERE L.CodigoEvento = old.CodigoEvento)
  THEN raise(ABORT, 'Evento: o evento tem linhas calculadas em FeriasEvento; mude-as antes')
WHEN EXISTS (SELECT 1 FROM FeriasEvDcto L WHERE L.CodigoEvento = old.CodigoEvento)
  THEN raise(ABORT, 'Evento: o evento tem linhas calculadas em FeriasEvDcto; mude-as antes')
WHEN EXISTS (SELECT 1 FROM RescisaoEvento L WHERE L.CodigoEvento = old.CodigoEvento)
  THEN raise(ABORT, 'Evento: o evento tem linhas calculadas em RescisaoEvento; mude-as antes')
WHEN EXISTS (SELECT 1 FROM IntermitenteEvento L WHERE L.CodigoEvento = old.CodigoEvento)
  THEN raise(ABORT, 'Evento: o evento tem linhas calculadas em IntermitenteEvento; mude-as antes')
WHEN EXISTS (SELECT 1 FROM SindDissidioCalculoParcDet L WHERE L.CodigoEvento = old.CodigoEvento)
  THEN raise(ABORT, 'Evento: o evento tem linhas calculadas em SindDissidioCalculoParcDet; mude-as antes')
END; END;

CREATE TRIGGER CalculoProf_INSERT_event AFTER INSERT ON CalculoProf
WHEN NOT EXISTS (SELECT 1 FROM Evento E WHERE E.CodigoEvento = new.CodigoEvento)
BEGIN SELECT raise(ABORT, 'CalculoProf.CodigoEvento: o evento não está em Evento'); END;

CREATE TRIGGER CalculoProf_UPDATE_event AFTER UPDATE OF CodigoEvento ON CalculoProf
WHEN NOT EXISTS (SELECT 1 FROM Evento E WHERE E.CodigoEvento = new.CodigoEvento)
BEGIN SELECT raise(ABORT, 'CalculoProf.CodigoEvento: o evento não está em Evento'); END;

CREATE TRIGGER CalculoRateio_INSERT_event AFTER INSERT ON CalculoRateio
WHEN NOT EXISTS (SELECT 1 FROM Evento E WHERE E.CodigoEvento = new.CodigoEvento)
BEGIN SELECT raise(ABORT, 'CalculoRateio.CodigoEvento: o evento não está em Evento'); END;

CREATE TRIGGER CalculoRateio_UPDATE_event AFTER UPDATE OF CodigoEvento ON CalculoRateio
WHEN NOT EXISTS (SELECT 1 FROM Evento E WHERE E.CodigoEvento = new.CodigoEvento)
BEGIN SELECT raise(ABORT, 'CalculoRateio.CodigoEvento: o evento não está em Evento'); END;

CREATE TRIGGER MemoriaCalculo_INSERT_event AFTER INSERT ON MemoriaCalculo
WHEN NOT EXISTS (SELECT 1 FROM Evento E WHERE E.CodigoEvento = new.CodigoEvento)
BEGIN SELECT raise(ABORT, 'MemoriaCalculo.CodigoEvento: o evento não está em Evento'); END;

CREATE TRIGGER MemoriaCalculo_UPDATE_event AFTER UPDATE OF CodigoEvento ON MemoriaCalculo
WHEN NOT EXISTS (SELECT 1 FROM Evento E WHERE E.CodigoEvento = new.CodigoEvento)
BEGIN SELECT raise(ABORT, 'MemoriaCalculo.CodigoEvento: o evento não está em Evento'); END;

CREATE TRIGGER FeriasEvento_INSERT_event AFTER INSERT ON FeriasEvento
WHEN NOT EXISTS (SELECT 1 FROM Evento E WHERE E.CodigoEvento = new.CodigoEvento)
BEGIN SELECT raise(ABORT, 'FeriasEvento.CodigoEvento: o evento não está em Evento'); END;

CREATE TRIGGER FeriasEvento_UPDATE_event AFTER UPDATE OF CodigoEvento ON FeriasEvento
WHEN NOT EXISTS (SELECT 1 FROM Evento E WHERE E.CodigoEvento = new.CodigoEvento)
BEGIN SELECT raise(ABORT, 'FeriasEvento.CodigoEvento: o evento não está em Evento'); END;

CREATE TRIGGER FeriasEvDcto_INSERT_event AFTER INSERT ON FeriasEvDcto
WHEN NOT EXISTS (SELECT 1 FROM Evento E WHERE E.CodigoEvento = new.CodigoEvento)
BEGIN SELECT raise(ABORT, 'FeriasEvDcto.CodigoEvento: o evento não está em Evento'); END;

CREATE TRIGGER FeriasEvDcto_UPDATE_event AFTER UPDATE OF CodigoEvento ON FeriasEvDcto
WHEN NOT EXISTS (SELECT 1 FROM Evento E WHERE E.CodigoEvento = new.CodigoEvento)
BEGIN SELECT raise(ABORT, 'FeriasEvDcto.CodigoEvento: o evento não está em Evento'); END;

CREATE TRIGGER RescisaoEvento_INSERT_event AFTER INSERT ON RescisaoEvento
WHEN NOT EXISTS (SELECT 1 FROM Evento E WHERE E.CodigoEvento = new.CodigoEvento)
BEGIN SELECT raise(ABORT, 'RescisaoEvento.CodigoEvento: o evento não está em Evento'); END;

CREATE TRIGGER RescisaoEvento_UPDATE_event AFTER UPDATE OF CodigoEvento ON RescisaoEvento
WHEN NOT EXISTS (SELECT 1 FROM Evento E WHERE E.CodigoEvento = new.CodigoEvento)
BEGIN SELECT raise(ABORT, 'RescisaoEvento.CodigoEvento: o evento não está em Evento'); END;

CREATE TRIGGER IntermitenteEvento_INSERT_event AFTER INSERT ON IntermitenteEvento
WHEN NOT EXISTS (SELECT 1 FROM Evento E WHERE E.CodigoEvento = new.CodigoEvento)
BEGIN SELECT raise(ABORT, 'IntermitenteEvento.CodigoEvento: o evento não está em Evento'); END;

CREATE TRIGGER IntermitenteEvento_UPDATE_event AFTER UPDATE OF CodigoEvento ON IntermitenteEvento
WHEN NOT EXISTS (SELECT 1 FROM Evento E WHERE E.CodigoEvento = new.CodigoEvento)
BEGIN SELECT raise(ABORT, 'IntermitenteEvento.CodigoEvento: o evento não está em Evento'); END;

CREATE TRIGGER SindDissidioCalculoParcDet_INSERT_event AFTER INSERT ON SindDissidioCalculoParcDet
WHEN NOT EXISTS (SELECT 1 FROM Evento E WHERE E.CodigoEvento = new.CodigoEvento)
BEGIN SELECT raise(ABORT, 'SindDissidioCalculoParcDet.CodigoEvento: o evento não está em Evento'); END;

CREATE TRIGGER SindDissidioCalculoParcDet_UPDATE_event AFTER UPDATE OF CodigoEvento ON SindDissidioCalculoParcDet
WHEN NOT EXISTS (SELECT 1 FROM Evento E WHERE E.CodigoEvento = new.CodigoEvento)
BEGIN SELECT raise(ABORT, 'SindDissidioCalculoParcDet.CodigoEvento: o evento não está em Evento'); END;
