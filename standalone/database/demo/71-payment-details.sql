-- What the payment listings show besides the payments of 70: the income tax, its base and the worker's own INSS
-- deduction of every payment to a self-employed worker, a painter whom the contractor pays for work at a service taker,
-- and the additional for special retirement on the other companies' bills.

INSERT INTO ServicoTerc (CodigoServico, DescrServico, TipoEvento) VALUES
  (9067, 'Base do IRRF', 4), (9068, 'Dedução do INSS do Contribuinte Individual', 4);

-- The painter works at the Torre Jequitibá, paid on the 11th, and every third month on the 21st too, each brought
-- forward to a working day. ISS is withheld at 2%.
INSERT INTO Terceiro (CodigoTerc, NomeTerc, CodigoTipoContr, CodigoCargo, CPFTerc, PISTerc, SiglaEstado, CodigoMunic)
VALUES (4, 'Rogério Antunes Vilela', 11, 7, '52998224725', '12067890125', 'SP', 1);

CREATE TEMP TABLE DemoPainterPayment AS
SELECT 3 AS CodigoEmpresa, 4 AS CodigoTerc, Compet, IrrfSince, Seq,
       (SELECT W.Workday FROM DemoWorkday W WHERE W.Data = date(Compet, (10 * Seq) || ' days')) AS Paid,
       1800.0 + Month % 4 * 250 - (Seq - 1) * 1100 AS Gross
FROM DemoMonth, (SELECT 1 AS Seq UNION ALL SELECT 2)
WHERE Seq = 1 OR Month % 3 = 0;

INSERT INTO TerceiroPgto (CodigoEmpresa, CodigoTerc, Compet, Seq, CodigoEstab, ClassifOrgan, CodigoOutEmp,
                          CodigoLocalCtb, DataEmissao, DataPgto, GPSOrigem, PercGPS, CodigoImpostoGPS)
SELECT CodigoEmpresa, CodigoTerc, Compet, Seq, 1, '2.01.01', 101, 2, Paid, Paid, 1, 11, 2100 FROM DemoPainterPayment;

INSERT INTO TerceiroPgtoServico (CodigoEmpresa, CodigoTerc, Compet, Seq, CodigoServico, Valor)
SELECT CodigoEmpresa, CodigoTerc, Compet, Seq, CodigoServico,
       round(CASE CodigoServico
               WHEN 9000 THEN Gross
               WHEN 9066 THEN Gross
               WHEN 9057 THEN round(Gross * 0.11, 2)
               WHEN 9058 THEN Gross * 0.02
             END, 2) AS Valor
FROM DemoPainterPayment, ServicoTerc
WHERE Valor > 0;

INSERT INTO DemoSelfEmployedPay
SELECT CodigoEmpresa, CodigoTerc, Compet, Seq, Paid, IrrfSince, Gross, round(Gross * 0.11, 2) FROM DemoPainterPayment;

-- Income tax is withheld by the month of payment, on all that the company paid the worker in it: each payment
-- withholds the tax of the month so far less what the earlier ones withheld. The base is the taxable income less the
-- worker's INSS or, when larger, the simplified discount; from 2026 the tax is reduced on the taxable income, as a
-- salary's is. A payment's income-tax base is what it adds to the month's.
CREATE TEMP TABLE DemoSelfEmployedIrrf AS
WITH SoFar AS (
  SELECT *, sum(Income) OVER Month AS IncomeSoFar, sum(Own) OVER Month AS OwnSoFar
  FROM DemoSelfEmployedPay
  WINDOW Month AS (PARTITION BY CodigoEmpresa, CodigoTerc, date(Paid, 'start of month') ORDER BY Paid, Seq)),
Point AS (
  SELECT SoFar.*, Sign, iif(Sign = 1, IncomeSoFar, IncomeSoFar - Income) AS R, iif(Sign = 1, OwnSoFar, OwnSoFar - Own) AS O
  FROM SoFar, (SELECT 1 AS Sign UNION ALL SELECT -1)),
Based AS (
  SELECT Point.*, max(0, round(R - max(O, coalesce(D.DescontoSimplificado, 0)), 2)) AS Base,
         D.ReducaoIntegralAte, D.ReducaoMaxima, D.ReducaoAte, D.ReducaoParcela, D.ReducaoFator
  FROM Point
  LEFT JOIN DescontoIRRF D ON D.DataInicial = (SELECT max(DataInicial) FROM DescontoIRRF WHERE DataInicial <= Paid)),
Bracketed AS (
  SELECT Based.*, max(0, round(Base * Aliquota / 100 - Deduzir, 2)) AS Tax
  FROM Based
  JOIN FaixaIRRF F ON F.DataInicial = IrrfSince AND F.TipoAliquota = 1 AND Base BETWEEN F.LimiteDe AND F.LimiteAte),
Due AS (
  SELECT Bracketed.*,
         max(0, round(Tax - CASE
                              WHEN coalesce(ReducaoIntegralAte, 0) = 0 OR R = 0 THEN 0
                              WHEN R <= ReducaoIntegralAte THEN min(Tax, ReducaoMaxima)
                              WHEN R <= ReducaoAte THEN max(0, round(ReducaoParcela - ReducaoFator * R, 2))
                              ELSE 0
                            END, 2)) AS Irrf
  FROM Bracketed)
SELECT CodigoEmpresa, CodigoTerc, Compet, Seq, round(total(Sign * Base), 2) AS BaseIRRF, round(total(Sign * Irrf), 2) AS Irrf
FROM Due
GROUP BY CodigoEmpresa, CodigoTerc, Compet, Seq;

-- Of the worker's 20%, 9% of the base is the deduction for the employer's part, which leaves the 11% withheld.
INSERT INTO TerceiroPgtoServico (CodigoEmpresa, CodigoTerc, Compet, Seq, CodigoServico, Valor)
SELECT CodigoEmpresa, CodigoTerc, Compet, Seq, Line.Code,
       CASE Line.Code WHEN 9051 THEN Irrf WHEN 9067 THEN BaseIRRF ELSE round(Base * 0.09, 2) END
FROM (SELECT CodigoEmpresa, CodigoTerc, Compet, Seq, total(Valor) FILTER (WHERE CodigoServico = 9066) AS Base
      FROM TerceiroPgtoServico
      GROUP BY CodigoEmpresa, CodigoTerc, Compet, Seq)
JOIN DemoSelfEmployedIrrf USING (CodigoEmpresa, CodigoTerc, Compet, Seq),
     (SELECT 9051 AS Code UNION ALL SELECT 9067 UNION ALL SELECT 9068) AS Line
WHERE Line.Code <> 9051 OR Irrf > 0;

-- The additional for special retirement on the bills of workers exposed to harm. On the cooperative's, a quarter of the
-- bill is the share of members who retire after 20 years, charged at the service taker's rate of its competence
-- (AcrescimoSAT), where one is in force: none since the payer's own contribution on such bills fell, so these bills
-- have neither base nor value. On the security firm's, 2% of the share of its armed guards, who retire after 25.
CREATE TEMP TABLE DemoCooperativeRate AS
SELECT S.Compet, (SELECT A.Perc20AnosTom FROM AcrescimoSAT A WHERE A.Compet <= S.Compet
                  ORDER BY A.Compet DESC LIMIT 1) AS Rate20
FROM (SELECT DISTINCT Compet FROM OutraEmpPgtoServico WHERE CodigoOutEmp = 301) S;

UPDATE OutraEmpPgtoServico
SET BaseSat20Anos = iif(CodigoOutEmp = 301 AND (SELECT R.Rate20 FROM DemoCooperativeRate R
                                                WHERE R.Compet = OutraEmpPgtoServico.Compet) > 0,
                        round(BaseGPS * 0.25, 2), 0),
    ValorSat20Anos = iif(CodigoOutEmp = 301,
                         round(round(BaseGPS * 0.25, 2) * (SELECT R.Rate20 FROM DemoCooperativeRate R
                                                           WHERE R.Compet = OutraEmpPgtoServico.Compet) / 100, 2),
                         0),
    BaseSat25Anos = iif(CodigoOutEmp = 302, round(BaseGPS * 0.4, 2), 0),
    ValorSat25Anos = iif(CodigoOutEmp = 302, round(round(BaseGPS * 0.4, 2) * 0.02, 2), 0);

-- The income tax withheld from the other companies' bills: 1,5% from the work cooperative, 1% from the security firm.
UPDATE OutraEmpPgtoServico
SET BaseIRRF = BaseGPS, PercIRRF = iif(CodigoOutEmp = 301, 1.5, 1),
    IRRetido = round(BaseGPS * iif(CodigoOutEmp = 301, 1.5, 1) / 100, 2);

-- Where each company pays the bills of its suppliers and health-plan operators, and what the bank charges for it.
INSERT INTO OutraEmpresaAgenciaBanco (CodigoEmpresa, CodigoOutEmp, CodigoBanco, NumeroAgencia, NumeroConta, DigitoConta,
                                      TipoConta, NumeroContrato, CartaoSalario, DescTipoServico, ValorTarifa)
SELECT OE.CodigoEmpresa, OE.CodigoOutEmp, 901 + OE.CodigoOutEmp % 2, 1201 + OE.CodigoEmpresa % 2,
       CAST(OE.CodigoOutEmp * 100 + OE.CodigoEmpresa AS TEXT), CAST((OE.CodigoOutEmp + OE.CodigoEmpresa) % 10 AS TEXT),
       1 + (OE.CodigoOutEmp = 202), 'CT-' || (OE.CodigoEmpresa * 1000 + OE.CodigoOutEmp), (OE.CodigoOutEmp = 301),
       iif(OE.TipoOutEmp = 4, 'Pagamento a operadora', 'Pagamento a fornecedor'), 2.5 * OE.CodigoEmpresa
FROM OutraEmpEmp OE
WHERE OE.TipoOutEmp IN (3, 4);
