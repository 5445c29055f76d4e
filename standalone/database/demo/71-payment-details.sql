-- What the payment listings show besides the payments of 70: the income-tax base and the worker's own INSS deduction
-- of every payment to a self-employed worker, and a painter whom the contractor pays for work at a service taker.

INSERT INTO ServicoTerc (CodigoServico, DescrServico, TipoEvento) VALUES
  (9067, 'Base do IRRF', 4), (9068, 'Dedução do INSS do Contribuinte Individual', 4);

-- The painter works at the Torre Jequitibá; every third month he is paid twice. ISS is withheld at 2%.
INSERT INTO Terceiro (CodigoTerc, NomeTerc, CodigoTipoContr, CodigoCargo, CPFTerc, PISTerc, SiglaEstado, CodigoMunic)
VALUES (4, 'Rogério Antunes Vilela', 11, 7, '52998224725', '12067890125', 'SP', 1);

CREATE TEMP TABLE DemoPainterPayment AS
SELECT 3 AS CodigoEmpresa, 4 AS CodigoTerc, Compet, IrrfSince, Seq, date(Compet, (10 * Seq) || ' days') AS Paid,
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
               WHEN 9051 THEN (SELECT (Gross - round(Gross * 0.11, 2)) * Aliquota / 100 - Deduzir FROM FaixaIRRF
                               WHERE DataInicial = IrrfSince AND TipoAliquota = 1
                                 AND Gross - round(Gross * 0.11, 2) BETWEEN LimiteDe AND LimiteAte)
             END, 2) AS Valor
FROM DemoPainterPayment, ServicoTerc
WHERE Valor > 0;

-- The income tax was worked out on the INSS base less the worker's own INSS; of his 20%, 9% of the base is the
-- deduction for the employer's part, which leaves the 11% withheld.
INSERT INTO TerceiroPgtoServico (CodigoEmpresa, CodigoTerc, Compet, Seq, CodigoServico, Valor)
SELECT CodigoEmpresa, CodigoTerc, Compet, Seq, Line.Code,
       iif(Line.Code = 9067, Base - Own, round(Base * 0.09, 2))
FROM (SELECT CodigoEmpresa, CodigoTerc, Compet, Seq,
             total(Valor) FILTER (WHERE CodigoServico = 9066) AS Base,
             total(Valor) FILTER (WHERE CodigoServico = 9057) AS Own
      FROM TerceiroPgtoServico
      GROUP BY CodigoEmpresa, CodigoTerc, Compet, Seq),
     (SELECT 9067 AS Code UNION ALL SELECT 9068) AS Line;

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
