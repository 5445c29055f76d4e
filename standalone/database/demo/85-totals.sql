-- The totals of each payslip, after which its lines become the calculated payroll.

-- Each line's kind of event is read from a narrow table of its own rather than from the events' wide rows.
CREATE TEMP TABLE DemoEventType (CodigoEvento INTEGER PRIMARY KEY, TipoEvento INTEGER);
INSERT INTO DemoEventType SELECT CodigoEvento, TipoEvento FROM Evento;

CREATE TEMP TABLE DemoTotal (Payslip INTEGER PRIMARY KEY, Earnings REAL, Advantages REAL, Deductions REAL);
INSERT INTO DemoTotal
SELECT Payslip, round(total(Valor) FILTER (WHERE TipoEvento = 1), 2),
       round(total(Valor) FILTER (WHERE TipoEvento = 2), 2), round(total(Valor) FILTER (WHERE TipoEvento = 3), 2)
FROM DemoLine
CROSS JOIN DemoEventType USING (CodigoEvento)
GROUP BY Payslip;
DROP TABLE DemoEventType;

-- The net pay counts the dependants: for income tax in its base, for the family allowance in its reference. The base
-- of the nominal salary is the contract's rate.
WITH Total(Code) AS (VALUES (5002), (5015), (5020), (5021), (5022), (5023))
INSERT INTO DemoLine (Payslip, CodigoEvento, Valor, Refer, Base)
SELECT Payslip, Code,
       CASE Code WHEN 5002 THEN Salary WHEN 5015 THEN MinimumWage WHEN 5021 THEN Earnings WHEN 5022 THEN Advantages
                 WHEN 5023 THEN Deductions ELSE round(Earnings + Advantages - Deductions, 2) END,
       CASE Code WHEN 5002 THEN Minutes WHEN 5020 THEN DependSF ELSE 0 END,
       CASE Code WHEN 5002 THEN ValorSal WHEN 5020 THEN DependIR ELSE 0 END
FROM DemoTotal
CROSS JOIN DemoPayslip USING (Payslip)
CROSS JOIN DemoMonth USING (Month)
CROSS JOIN Total;

INSERT INTO CalculoEvento (CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEvento, ValorEvento, ReferEvento,
                           BaseEvento)
SELECT CodigoEmpresa, CodigoPerCalculo, CodigoFuncContr, CodigoEvento, Valor, Refer, Base
FROM DemoPayslip
CROSS JOIN DemoLine USING (Payslip);
