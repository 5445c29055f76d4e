-- A calculated line belongs to an event and to a contract's calculation in a period, which belongs to the period and
-- to the contract, which belongs to its person. Reports join them, so a line whose event, period or contract were
-- missing would drop out of the payslips and their totals without a word, and a contract without its person would drop
-- out of every listing. These triggers keep each of them while a line, calculation or contract needs it, whichever
-- tool writes: store the people, events, periods, contracts and calculations first, and delete them last. The events
-- of every kind of calculated line are kept in 70-event-lines.

CREATE TRIGGER CalculoEvento_INSERT_references AFTER INSERT ON CalculoEvento BEGIN SELECT CASE
WHEN NOT EXISTS (SELECT 1 FROM Evento E WHERE E.CodigoEvento = new.CodigoEvento)
  THEN raise(ABORT, 'CalculoEvento.CodigoEvento: o evento não está em Evento')
WHEN NOT EXISTS (SELECT 1 FROM FuncPerCalculo P WHERE P.CodigoEmpresa = new.CodigoEmpresa
                 AND P.CodigoPerCalculo = new.CodigoPerCalculo AND P.CodigoFuncContr = new.CodigoFuncContr)
  THEN raise(ABORT, 'CalculoEvento.CodigoFuncContr: o contrato não tem cálculo no período em FuncPerCalculo')
END; END;

CREATE TRIGGER CalculoEvento_UPDATE_references
AFTER UPDATE OF CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEvento ON CalculoEvento BEGIN SELECT CASE
WHEN NOT EXISTS (SELECT 1 FROM Evento E WHERE E.CodigoEvento = new.CodigoEvento)
  THEN raise(ABORT, 'CalculoEvento.CodigoEvento: o evento não está em Evento')
WHEN NOT EXISTS (SELECT 1 FROM FuncPerCalculo P WHERE P.CodigoEmpresa = new.CodigoEmpresa
                 AND P.CodigoPerCalculo = new.CodigoPerCalculo AND P.CodigoFuncContr = new.CodigoFuncContr)
  THEN raise(ABORT, 'CalculoEvento.CodigoFuncContr: o contrato não tem cálculo no período em FuncPerCalculo')
END; END;

CREATE TRIGGER FuncPerCalculo_INSERT_references AFTER INSERT ON FuncPerCalculo BEGIN SELECT CASE
WHEN NOT EXISTS (SELECT 1 FROM PeriodoCalculo P WHERE P.CodigoEmpresa = new.CodigoEmpresa
                 AND P.CodigoPerCalculo = new.CodigoPerCalculo)
  THEN raise(ABORT, 'FuncPerCalculo.CodigoPerCalculo: o período não está em PeriodoCalculo')
WHEN NOT EXISTS (SELECT 1 FROM FuncContrato C WHERE C.CodigoEmpresa = new.CodigoEmpresa
                 AND C.CodigoFuncContr = new.CodigoFuncContr)
  THEN raise(ABORT, 'FuncPerCalculo.CodigoFuncContr: o contrato não está em FuncContrato')
END; END;

CREATE TRIGGER FuncPerCalculo_UPDATE_references
AFTER UPDATE OF CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr ON FuncPerCalculo BEGIN SELECT CASE
WHEN (old.CodigoEmpresa, old.CodigoPerCalculo, old.CodigoFuncContr)
       IS NOT (new.CodigoEmpresa, new.CodigoPerCalculo, new.CodigoFuncContr)
     AND EXISTS (SELECT 1 FROM CalculoEvento L WHERE L.CodigoEmpresa = old.CodigoEmpresa
             AND L.CodigoPerCalculo = old.CodigoPerCalculo AND L.CodigoFuncContr = old.CodigoFuncContr)
  THEN raise(ABORT, 'FuncPerCalculo: o cálculo tem linhas em CalculoEvento; mude-as antes')
WHEN NOT EXISTS (SELECT 1 FROM PeriodoCalculo P WHERE P.CodigoEmpresa = new.CodigoEmpresa
                 AND P.CodigoPerCalculo = new.CodigoPerCalculo)
  THEN raise(ABORT, 'FuncPerCalculo.CodigoPerCalculo: o período não está em PeriodoCalculo')
WHEN NOT EXISTS (SELECT 1 FROM FuncContrato C WHERE C.CodigoEmpresa = new.CodigoEmpresa
                 AND C.CodigoFuncContr = new.CodigoFuncContr)
  THEN raise(ABORT, 'FuncPerCalculo.CodigoFuncContr: o contrato não está em FuncContrato')
END; END;

CREATE TRIGGER FuncPerCalculo_DELETE_references BEFORE DELETE ON FuncPerCalculo
WHEN EXISTS (SELECT 1 FROM CalculoEvento L WHERE L.CodigoEmpresa = old.CodigoEmpresa
             AND L.CodigoPerCalculo = old.CodigoPerCalculo AND L.CodigoFuncContr = old.CodigoFuncContr)
BEGIN SELECT raise(ABORT, 'FuncPerCalculo: o cálculo tem linhas em CalculoEvento; apague-as antes'); END;

CREATE TRIGGER PeriodoCalculo_DELETE_references BEFORE DELETE ON PeriodoCalculo
WHEN EXISTS (SELECT 1 FROM FuncPerCalculo C WHERE C.CodigoEmpresa = old.CodigoEmpresa
             AND C.CodigoPerCalculo = old.CodigoPerCalculo)
BEGIN SELECT raise(ABORT, 'PeriodoCalculo: o período tem cálculos em FuncPerCalculo; apague-os antes'); END;

CREATE TRIGGER PeriodoCalculo_UPDATE_references AFTER UPDATE OF CodigoEmpresa, CodigoPerCalculo ON PeriodoCalculo
WHEN (old.CodigoEmpresa, old.CodigoPerCalculo) IS NOT (new.CodigoEmpresa, new.CodigoPerCalculo) AND EXISTS (SELECT 1 FROM FuncPerCalculo C WHERE C.CodigoEmpresa = old.CodigoEmpresa
             AND C.CodigoPerCalculo = old.CodigoPerCalculo)
BEGIN SELECT raise(ABORT, 'PeriodoCalculo: o período tem cálculos em FuncPerCalculo; mude-os antes'); END;

CREATE TRIGGER FuncContrato_DELETE_references BEFORE DELETE ON FuncContrato
WHEN EXISTS (SELECT 1 FROM FuncPerCalculo C WHERE C.CodigoFuncContr = old.CodigoFuncContr
             AND C.CodigoEmpresa = old.CodigoEmpresa)
BEGIN SELECT raise(ABORT, 'FuncContrato: o contrato tem cálculos em FuncPerCalculo; apague-os antes'); END;

CREATE TRIGGER FuncContrato_UPDATE_references AFTER UPDATE OF CodigoEmpresa, CodigoFuncContr ON FuncContrato
WHEN (old.CodigoEmpresa, old.CodigoFuncContr) IS NOT (new.CodigoEmpresa, new.CodigoFuncContr) AND EXISTS (SELECT 1 FROM FuncPerCalculo C WHERE C.CodigoFuncContr = old.CodigoFuncContr
             AND C.CodigoEmpresa = old.CodigoEmpresa)
BEGIN SELECT raise(ABORT, 'FuncContrato: o contrato tem cálculos em FuncPerCalculo; mude-os antes'); END;

CREATE TRIGGER FuncContrato_INSERT_references AFTER INSERT ON FuncContrato
WHEN NOT EXISTS (SELECT 1 FROM FuncPessoa P WHERE P.CodigoFuncPessoa = new.CodigoFuncPessoa)
BEGIN SELECT raise(ABORT, 'FuncContrato.CodigoFuncPessoa: a pessoa não está em FuncPessoa'); END;

CREATE TRIGGER FuncContrato_UPDATE_person AFTER UPDATE OF CodigoFuncPessoa ON FuncContrato
WHEN NOT EXISTS (SELECT 1 FROM FuncPessoa P WHERE P.CodigoFuncPessoa = new.CodigoFuncPessoa)
BEGIN SELECT raise(ABORT, 'FuncContrato.CodigoFuncPessoa: a pessoa não está em FuncPessoa'); END;

CREATE TRIGGER FuncPessoa_DELETE_references BEFORE DELETE ON FuncPessoa
WHEN EXISTS (SELECT 1 FROM FuncContrato C WHERE C.CodigoFuncPessoa = old.CodigoFuncPessoa)
BEGIN SELECT raise(ABORT, 'FuncPessoa: a pessoa tem contratos em FuncContrato; apague-os antes'); END;

CREATE TRIGGER FuncPessoa_UPDATE_references AFTER UPDATE OF CodigoFuncPessoa ON FuncPessoa
WHEN old.CodigoFuncPessoa IS NOT new.CodigoFuncPessoa
     AND EXISTS (SELECT 1 FROM FuncContrato C WHERE C.CodigoFuncPessoa = old.CodigoFuncPessoa)
BEGIN SELECT raise(ABORT, 'FuncPessoa: a pessoa tem contratos em FuncContrato; mude-os antes'); END;
