-- The national holidays of 2025, 2026 and 2027, which hold for every establishment (Law 662/1949 with Laws 6.802/1980
-- and 14.759/2023). A state's and a town's own holidays, Good Friday among the town's (Law 9.093/1995), are the
-- office's to add with their place; so is each new year's.
WITH Day(MonthDay, DescrFeriado) AS (VALUES
  ('01-01', 'Confraternização Universal'), ('04-21', 'Tiradentes'), ('05-01', 'Dia do Trabalho'),
  ('09-07', 'Independência do Brasil'), ('10-12', 'Nossa Senhora Aparecida'), ('11-02', 'Finados'),
  ('11-15', 'Proclamação da República'), ('11-20', 'Consciência Negra'), ('12-25', 'Natal')),
Year(Year) AS (VALUES (2025), (2026), (2027))
INSERT INTO Feriado (Data, DescrFeriado)
SELECT Year || '-' || MonthDay, DescrFeriado FROM Year CROSS JOIN Day ORDER BY 1;
