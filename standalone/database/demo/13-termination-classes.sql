-- Where the termination statements list each event: its group, its field of the termination form and its HomologNet
-- code, by its structure. The totals belong to no group, so that a statement of any grouping adds them up. Events that
-- enter the remuneration of a termination are those of the month's fixed pay.

UPDATE Evento SET
  ClassifRescisao = CASE
    WHEN CodigoEvento >= 5000 THEN NULL
    WHEN CodigoEstrut GLOB '05.02.*' OR CodigoEstrut = '97.05.02' THEN 11
    WHEN CodigoEstrut GLOB '05.20.*' OR CodigoEstrut = '97.05.01' THEN 12
    WHEN CodigoEstrut GLOB '05.1[125].*' OR CodigoEstrut GLOB '04.*' OR CodigoEstrut = '97.03.02' THEN 13
    WHEN CodigoEstrut GLOB '05.1[03].*' OR CodigoEstrut GLOB '03.*' THEN 14
    WHEN CodigoEstrut GLOB '98.01.*' THEN 15
    WHEN CodigoEstrut GLOB '98.0[234].*' THEN 16
    WHEN TipoEvento IN (3, 6) THEN 18
    ELSE 10 END,
  CampoRescisao = CASE
    WHEN CodigoEvento >= 5000 THEN NULL
    WHEN TipoEvento = 4 THEN 4
    WHEN CodigoEstrut GLOB '98.02.*' THEN 47
    WHEN CodigoEstrut GLOB '98.03.*' THEN 48
    WHEN CodigoEstrut GLOB '97.03.*' OR CodigoEstrut = '97.07.01' THEN 49
    WHEN CodigoEstrut GLOB '97.02.*' THEN 50
    WHEN CodigoEstrut GLOB '97.05.*' THEN 51
    WHEN CodigoEstrut GLOB '97.0[149].*' THEN 52
    WHEN TipoEvento IN (3, 6) THEN 53
    WHEN CodigoEvento = 34 OR CodigoEstrut IN ('01.01.11.01', '01.01.14.01') THEN 36
    WHEN CodigoEstrut GLOB '05.1[12].*' OR CodigoEstrut GLOB '04.*' THEN 30
    WHEN CodigoEstrut GLOB '05.02.*' THEN 31
    WHEN CodigoEstrut GLOB '05.13.50.*' THEN 33
    WHEN CodigoEstrut GLOB '05.13.*' THEN 32
    WHEN CodigoEstrut GLOB '05.10.50.*' OR CodigoEstrut GLOB '03.0[23].50.*' THEN 35
    WHEN CodigoEstrut GLOB '05.10.*' OR CodigoEstrut GLOB '03.*' THEN 34
    WHEN CodigoEstrut = '01.01.13.01' THEN 37
    WHEN CodigoEstrut = '05.20.01.01' THEN 38
    WHEN CodigoEstrut IN ('01.01.02.01', '01.01.10.01', '01.01.13.02') THEN 39
    WHEN CodigoEstrut = '01.01.08.01' THEN 40
    WHEN CodigoEstrut = '96.02.01' THEN 41
    WHEN CodigoEstrut GLOB '05.03.*' THEN 42
    WHEN CodigoEstrut GLOB '01.01.*' OR CodigoEstrut GLOB '05.01.*' THEN 29
    ELSE 43 END,
  CodigoEventoHomolognet = CASE
    WHEN CodigoEvento >= 5000 OR TipoEvento = 4 THEN NULL
    WHEN CodigoEstrut IN ('05.01.01.01', '01.01.01.01') THEN 30050
    WHEN CodigoEstrut = '01.01.13.01' THEN 30051
    WHEN CodigoEstrut = '01.01.11.01' THEN 30053
    WHEN CodigoEstrut = '01.01.14.01' THEN 30054
    WHEN CodigoEstrut = '01.01.08.01' THEN 30056
    -- Night work shares its structure with the weekly rest on overtime, which is, as that on commissions, the rest on
    -- variable pay.
    WHEN CodigoEvento = 34 THEN 30055
    WHEN CodigoEstrut = '01.01.02.01' THEN 30058
    WHEN CodigoEstrut IN ('01.01.10.01', '01.01.13.02') THEN 30059
    WHEN CodigoEstrut = '05.20.01.01' THEN 30061
    WHEN CodigoEstrut = '96.02.01' THEN 30062
    WHEN CodigoEstrut IN ('05.12.01.01', '05.12.07.01') THEN 30063
    WHEN CodigoEstrut GLOB '05.13.0*' THEN 30065
    WHEN CodigoEstrut GLOB '05.10.0*' THEN 30066
    WHEN CodigoEstrut GLOB '05.1[03].50.*' THEN 30068
    WHEN CodigoEstrut GLOB '05.02.*' THEN 30069
    WHEN CodigoEstrut = '05.12.02.01' THEN 30070
    WHEN CodigoEstrut IN ('05.15.01.01', '05.15.07.01') THEN 30095
    WHEN CodigoEstrut GLOB '97.02.*' THEN 30100
    WHEN CodigoEstrut = '97.03.01' THEN 30101
    WHEN CodigoEstrut = '97.03.02' THEN 30102
    WHEN CodigoEstrut = '97.05.02' THEN 30103
    WHEN CodigoEstrut = '97.05.01' THEN 30104
    WHEN CodigoEstrut GLOB '98.02.*' THEN 30112
    WHEN CodigoEstrut GLOB '98.03.*' THEN 30114
    ELSE 0 END,
  RemunRescisao = CASE WHEN CodigoEstrut GLOB '01.01.*' OR CodigoEstrut = '05.01.01.01' THEN 1 ELSE 0 END;
