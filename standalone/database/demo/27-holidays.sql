-- The towns' own holidays, on which no vacation begins and the time clock pays work at 100 % at the establishments
-- there, beside the national ones (law/60-national-holidays.sql): in every town of the demo, Carnaval, Good Friday and
-- Corpus Christi; Curitiba's patron saint, the anniversaries of Florianópolis and São Paulo, and the State of São
-- Paulo's date. Those of 2025, 2026 and 2027, since vacations are asked for, booked and paid before and after the
-- payroll's months.
WITH Day(Data, DescrFeriado) AS (VALUES
  ('2025-03-03', 'Carnaval'), ('2025-03-04', 'Carnaval'), ('2025-04-18', 'Paixão de Cristo'),
  ('2025-06-19', 'Corpus Christi'), ('2026-02-16', 'Carnaval'), ('2026-02-17', 'Carnaval'),
  ('2026-04-03', 'Paixão de Cristo'), ('2026-06-04', 'Corpus Christi'), ('2027-02-08', 'Carnaval'),
  ('2027-02-09', 'Carnaval'), ('2027-03-26', 'Paixão de Cristo'), ('2027-05-27', 'Corpus Christi'))
INSERT INTO Feriado (Data, SiglaEstado, CodigoMunic, DescrFeriado)
SELECT D.Data, M.SiglaEstado, M.CodigoMunic, D.DescrFeriado FROM Municipio M CROSS JOIN Day D;

WITH Year(Year) AS (VALUES (2025), (2026), (2027)),
Own(MonthDay, SiglaEstado, CodigoMunic, DescrFeriado) AS (VALUES
  ('01-25', 'SP', 1, 'Aniversário de São Paulo'), ('03-23', 'SC', 1, 'Aniversário de Florianópolis'),
  ('07-09', 'SP', NULL, 'Revolução Constitucionalista'), ('09-08', 'PR', 1, 'Nossa Senhora da Luz dos Pinhais'))
INSERT INTO Feriado (Data, SiglaEstado, CodigoMunic, DescrFeriado)
SELECT Year || '-' || MonthDay, SiglaEstado, CodigoMunic, DescrFeriado FROM Year CROSS JOIN Own;

-- The holidays of each establishment, for the scripts that count an establishment's days.
CREATE TEMP TABLE DemoHoliday (CodigoEmpresa INTEGER, CodigoEstab INTEGER, Data DATE,
                               PRIMARY KEY (CodigoEmpresa, CodigoEstab, Data)) WITHOUT ROWID;
INSERT INTO DemoHoliday SELECT DISTINCT CodigoEmpresa, CodigoEstab, Data FROM VFeriadoEstab;
