-- The extra rates for early-retirement exposure, as the law phased them in, and those of cooperatives from 04/2003.
-- The contracting company's rates on a work cooperative's bills (the Tom columns) stood on its 15 % contribution on
-- those bills, which the supreme court struck down in 2014 and the Senate suspended in 2016: from 04/2016 neither is
-- charged. A production cooperative's own rates on its members' pay stay.
INSERT INTO AcrescimoSAT (Compet, Perc15Anos, Perc20Anos, Perc25Anos, Perc15AnosCoop, Perc20AnosCoop, Perc25AnosCoop,
                          Perc15AnosTom, Perc20AnosTom, Perc25AnosTom) VALUES
  ('1999-04-01', 4, 3, 2, 0, 0, 0, 0, 0, 0),
  ('1999-09-01', 8, 6, 4, 0, 0, 0, 0, 0, 0),
  ('2000-03-01', 12, 9, 6, 0, 0, 0, 0, 0, 0),
  ('2003-04-01', 12, 9, 6, 12, 9, 6, 9, 7, 5),
  ('2016-04-01', 12, 9, 6, 12, 9, 6, 0, 0, 0);
