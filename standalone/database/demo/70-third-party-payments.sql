-- What the companies pay each month to self-employed workers and to other companies.

INSERT INTO Terceiro (CodigoTerc, NomeTerc, CodigoTipoContr, CodigoCargo, CPFTerc, PISTerc, SiglaEstado, CodigoMunic)
VALUES (1, 'Nélson Prates Figueiró', 11, 16, '12345678909', '12034567899', 'PR', 1),
       (2, 'Ivone Camargo Paiva', 11, 2, '98765432100', '12045678905', 'PR', 1),
       (3, 'Dirceu Tavares Leme', 11, 7, '11144477735', '12056789010', 'PR', 2);

INSERT INTO ServicoTerc (CodigoServico, DescrServico, TipoEvento) VALUES
  (9000, 'Serviços Prestados', 1), (9050, 'INSS Retido', 3), (9051, 'IRRF', 3), (9052, 'Outros Descontos', 3),
  (9053, 'Pensão Judicial', 3), (9057, 'INSS do Contribuinte Individual', 3), (9058, 'ISS', 3), (9064, 'SEST', 3),
  (9065, 'SENAT', 3), (9066, 'Base do INSS', 4);

-- An electrician for every company, though not for the household, which withholds nothing from whom it pays; for the
-- factory also a consultant, who pays income tax, and two freights, of which only a fifth is pay for work for the INSS
-- and a tenth taxable income (Lei 7.713/88 art. 9). Each is paid on a day of the month, brought forward over a weekend
-- or a holiday (27-pay-days.sql).
CREATE TEMP TABLE DemoWorkerPayment AS
WITH Job(Company, CodigoTerc, Seq, CodigoEstab, ClassifOrgan, GPSOrigem, Day, Least, Share, TaxableShare) AS (VALUES
  (NULL, 1, 1, 1, '1.01.02', 1, 19, 600, 1, 1), (1, 2, 1, 1, '1.01.02', 1, 24, 4200, 1, 1),
  (1, 3, 1, 2, '2.02.01', 3, 9, 1500, 0.2, 0.1), (1, 3, 2, 2, '2.02.01', 3, 22, 900, 0.2, 0.1))
SELECT *, (SELECT W.Workday FROM DemoWorkday W WHERE W.Data = date(Compet, Day || ' days')) AS Paid,
       Gross * Share AS Base, round(Gross * Share * 0.11, 2) AS Inss, Gross * TaxableShare AS Taxable
FROM (SELECT CodigoEmpresa, Compet, IrrfSince, Job.*, Least + (CodigoEmpresa + Month) % 5 * 150.0 AS Gross
      FROM Empresa
      JOIN Job ON Company IS NULL OR Company = CodigoEmpresa
      CROSS JOIN DemoMonth
      WHERE NOT EXISTS (SELECT 1 FROM Estab S WHERE S.CodigoEmpresa = Empresa.CodigoEmpresa AND S.TipoInscr = 1));

INSERT INTO TerceiroPgto (CodigoEmpresa, CodigoTerc, Compet, Seq, CodigoEstab, ClassifOrgan, CodigoLocalCtb, DataEmissao,
                          DataPgto, GPSOrigem, PercGPS, CodigoImpostoGPS)
SELECT CodigoEmpresa, CodigoTerc, Compet, Seq, CodigoEstab, ClassifOrgan, substr(ClassifOrgan, 1, 1), Paid, Paid,
       GPSOrigem, 11, 2100
FROM DemoWorkerPayment;

INSERT INTO TerceiroPgtoServico (CodigoEmpresa, CodigoTerc, Compet, Seq, CodigoServico, Valor)
SELECT CodigoEmpresa, CodigoTerc, Compet, Seq, CodigoServico,
       round(CASE CodigoServico
               WHEN 9000 THEN Gross
               WHEN 9066 THEN Base
               WHEN 9057 THEN Inss
               WHEN 9064 THEN (GPSOrigem = 3) * Base * 0.015
               WHEN 9065 THEN (GPSOrigem = 3) * Base * 0.01
             END, 2) AS Valor
FROM DemoWorkerPayment, ServicoTerc
WHERE Valor > 0;

-- What each payment adds to the worker's taxable income and INSS of its month; 71 withholds the income tax on them.
CREATE TEMP TABLE DemoSelfEmployedPay AS
SELECT CodigoEmpresa, CodigoTerc, Compet, Seq, Paid, IrrfSince, Taxable AS Income, Inss AS Own FROM DemoWorkerPayment;

-- A work cooperative, on whose bills the payer owes no contribution of its own (its 15 % was struck down and is no
-- longer charged), and a security firm, from whose bills it withholds 11%.
INSERT INTO OutraEmpresa (CodigoOutEmp, NomeOutEmp, FantOutEmp, InscrFederal, CodigoTipoLograd, EnderOutEmp,
                          NumeroEnder, BairroOutEmp, SiglaEstado, CodigoMunic) VALUES
  (301, 'Cooperativa de Trabalho Araucária', 'Coopaucária', '98.369.471/0001-76', 1, 'dos Pinhais', 40, 'Centro', 'PR', 1),
  (302, 'Quero-Quero Vigilância Ltda', 'Quero-Quero', '99.471.582/0001-51', 2, 'do Farol', 815, 'Centro', 'PR', 1);

CREATE TEMP TABLE DemoBill AS
WITH Bill(CodigoEmpresa, CodigoOutEmp, Seq, GPSOrigem, Least, Rate) AS (VALUES
  (1, 301, 1, 2, 2000, 0), (1, 302, 1, 3, 5200, 0.11), (1, 302, 2, 3, 800, 0.11), (2, 302, 1, 3, 3100, 0.11))
SELECT Bill.*, Month, Compet, Least + Month % 4 * 100.0 AS Gross FROM Bill, DemoMonth;

-- What is withheld is paid in a guide in the firm's own name, not in the payroll's.
INSERT INTO OutraEmpEmp (CodigoEmpresa, CodigoOutEmp, TipoOutEmp, PossuiGPS)
SELECT DISTINCT CodigoEmpresa, CodigoOutEmp, 3, GPSOrigem = 3 FROM DemoBill;

INSERT INTO OutraEmpPgto (CodigoEmpresa, CodigoOutEmp, Compet, Seq, ClassifOrgan, CodigoLocalCtb, NumeroDcto, GPSOrigem)
SELECT CodigoEmpresa, CodigoOutEmp, Compet, Seq, '1.01.02', 1, 'NF ' || (CodigoEmpresa * 1000 + Month * 10 + Seq),
       GPSOrigem
FROM DemoBill;

INSERT INTO OutraEmpPgtoServico (CodigoEmpresa, CodigoOutEmp, Compet, Seq, BaseGPS, GPSValor)
SELECT CodigoEmpresa, CodigoOutEmp, Compet, Seq, Gross, round(Gross * Rate, 2) FROM DemoBill;
