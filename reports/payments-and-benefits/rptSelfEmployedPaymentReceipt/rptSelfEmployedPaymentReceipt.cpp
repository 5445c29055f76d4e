/*
 * Prints receipts for payments to self-employed workers. ImprimirInterno walks the rows of the
 * main dataset and calls PrintReceipt once for each copy. PrintReceipt looks up the payment's sums
 * with kAmountsSql, adds to them the deductions that the row itself holds, and takes the net from
 * the gross. It then writes gross and net back into the row, fills the report parameters and
 * prints the section, in that order, so that the section never prints with the figures of the
 * payment before.
 */
#include <cmath>

#include "host/host.h"
#include "host/payrollbaselib/masks.h"

namespace {

constexpr int kReceipt = 8;
constexpr char kReceiptMask[] = "TR(14,2);AR;ED;FSM,JD;MP(999.999.999.99Z,ZZ)";

// The payment's lines added up by what they are: the INSS withheld less what the service taker already withheld, the
// gross, other deductions, alimony (null without a line) and income tax.
constexpr char kAmountsSql[] = R"(
select cast(coalesce(INSS.Valor, 0) as numeric(16, 2)) as VALORINSS,
  cast(coalesce(BRUTO.Valor, 0) as numeric(16, 2)) as VALORBRUTO,
  cast(coalesce(OUTRODESC.Valor, 0) as numeric(16, 2)) as VALOROUTRODESC,
  JUD.Valor as VALORPENSAOJUD,
  cast(coalesce(IR.Valor, 0) as numeric(16, 2)) as VALORIRRETIDO
from TERCEIROPGTO TP
left join (select CODIGOEMPRESA, CODIGOTERC, SEQ, COMPET, coalesce(sum(VALOR), 0) - coalesce(sum(VALORRETIDO), 0) as Valor
           from TERCEIROPGTOSERVICO
           where CODIGOEMPRESA = :PCODIGOEMPRESA and CODIGOTERC = :PCODIGOTERC and SEQ = :PSEQ and COMPET = :PCOMPET
             and CODIGOSERVICO in (9050, 9054, 9055, 9056, 9064, 9065)
           group by CODIGOEMPRESA, CODIGOTERC, SEQ, COMPET) INSS
  on INSS.CODIGOEMPRESA = TP.CODIGOEMPRESA and INSS.CODIGOTERC = TP.CODIGOTERC and INSS.SEQ = TP.SEQ
    and INSS.COMPET = TP.COMPET
left join (select CODIGOEMPRESA, CODIGOTERC, SEQ, COMPET, sum(VALOR) as Valor
           from TERCEIROPGTOSERVICO S
           where CODIGOEMPRESA = :PCODIGOEMPRESA and CODIGOTERC = :PCODIGOTERC and SEQ = :PSEQ and COMPET = :PCOMPET
             and (CODIGOSERVICO between 9000 and 9013 or CODIGOSERVICO in (
                  select CODIGOSERVICO from SERVICOTERC where TIPOEVENTO = 1 and CODIGOSERVICO >= 13000))
           group by CODIGOEMPRESA, CODIGOTERC, SEQ, COMPET) BRUTO
  on BRUTO.CODIGOEMPRESA = TP.CODIGOEMPRESA and BRUTO.CODIGOTERC = TP.CODIGOTERC and BRUTO.SEQ = TP.SEQ
    and BRUTO.COMPET = TP.COMPET
left join (select CODIGOEMPRESA, CODIGOTERC, SEQ, COMPET, sum(VALOR) as Valor
           from TERCEIROPGTOSERVICO
           where CODIGOEMPRESA = :PCODIGOEMPRESA and CODIGOTERC = :PCODIGOTERC and SEQ = :PSEQ and COMPET = :PCOMPET
             and (CODIGOSERVICO in (9052) or CODIGOSERVICO in (
                  select CODIGOSERVICO from SERVICOTERC where TIPOEVENTO in (3, 6) and CODIGOSERVICO >= 13000))
           group by CODIGOEMPRESA, CODIGOTERC, SEQ, COMPET) OUTRODESC
  on OUTRODESC.CODIGOEMPRESA = TP.CODIGOEMPRESA and OUTRODESC.CODIGOTERC = TP.CODIGOTERC
    and OUTRODESC.SEQ = TP.SEQ and OUTRODESC.COMPET = TP.COMPET
left join (select CODIGOEMPRESA, CODIGOTERC, SEQ, COMPET, coalesce(sum(VALOR), 0) as Valor
           from TERCEIROPGTOSERVICO
           where CODIGOEMPRESA = :PCODIGOEMPRESA and CODIGOTERC = :PCODIGOTERC and SEQ = :PSEQ and COMPET = :PCOMPET
             and CODIGOSERVICO in (9053)
           group by CODIGOEMPRESA, CODIGOTERC, SEQ, COMPET) JUD
  on JUD.CODIGOEMPRESA = TP.CODIGOEMPRESA and JUD.CODIGOTERC = TP.CODIGOTERC and JUD.SEQ = TP.SEQ
    and JUD.COMPET = TP.COMPET
left join (select CODIGOEMPRESA, CODIGOTERC, SEQ, COMPET, sum(VALOR) as Valor
           from TERCEIROPGTOSERVICO
           where CODIGOEMPRESA = :PCODIGOEMPRESA and CODIGOTERC = :PCODIGOTERC and SEQ = :PSEQ and COMPET = :PCOMPET
             and CODIGOSERVICO in (9051)
           group by CODIGOEMPRESA, CODIGOTERC, SEQ, COMPET) IR
  on IR.CODIGOEMPRESA = TP.CODIGOEMPRESA and IR.CODIGOTERC = TP.CODIGOTERC and IR.SEQ = TP.SEQ
    and IR.COMPET = TP.COMPET
where TP.CODIGOEMPRESA = :PCODIGOEMPRESA and TP.CODIGOTERC = :PCODIGOTERC and TP.SEQ = :PSEQ and TP.COMPET = :PCOMPET)";

// Payments whose INSS goes to the guide by another way: the receipt neither shows nor deducts it.
bool InssApart(int origin) { return origin == 1 || origin == 5; }

// The receipt of each payment to a self-employed worker, in as many copies as asked: the gross, what was withheld,
// the net in figures and in words, the worker's declaration and the signature line.
class TrptSelfEmployedPaymentReceipt final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

  void ImprimirInterno() override {
    TDataSet& payments = DataSet();
    payments.First();
    const int count = payments.RecordCount();
    // The same number of copies holds for every payment. With 0 or less the rows are still walked
    // and progress is shown, but nothing prints and no row is changed.
    const int copies = StrToInt(RepParam("pQuantCopia"));
    int done = 0;
    while (!payments.IsEmpty() && !payments.Eof()) {
      // Every copy runs the whole of PrintReceipt again. That gives equal copies, because the two
      // fields it writes, ValorBruto and ValorLiquido, are not among those it reads.
      for (int copy = 0; copy < copies; ++copy) PrintReceipt(payments);
      payments.Next();
      // Progress counts payments and not copies: 3 payments in 2 copies go from 1 to 3 of 3.
      RepShowProgress(++done, count);
    }
  }

 private:
  void PrintReceipt(TDataSet& payment) {
    // These four values identify one payment. They stand in the order in which the parameters
    // first appear in kAmountsSql: company, worker, sequence, competence.
    const VariantArray key{payment["CODIGOEMPRESA"].AsInteger(), payment["CODIGOTERC"].AsInteger(),
                           payment["SEQ"].AsInteger(), payment["COMPET"].AsDateTime()};
    amounts_ = ExecutarSQL(kAmountsSql, key);
    const double gross = amounts_["VALORBRUTO"].AsFloat();
    const double income_tax = amounts_["VALORIRRETIDO"].AsFloat();
    const double alimony = amounts_["VALORPENSAOJUD"].AsFloat();
    const double other = amounts_["VALOROUTRODESC"].AsFloat();
    // The worker's contribution and the ISS come from the payment's row, while the other amounts
    // come from its service lines.
    const double contribution = payment["ContribTerc"].AsFloat();
    // INSS is left out here and added below unless it goes apart. With a gross of 1000, income tax
    // 50, ISS 20, other deductions 30 and INSS 110, the net is 1000 - 210 = 790; with origin 1 or
    // 5 it is 1000 - 100 = 900.
    double deductions = income_tax + contribution + payment["ValorISS"].AsFloat() + alimony + other;
    if (InssApart(payment["GPSOrigem"].AsInteger())) {
      // The parameter is set to zero rather than skipped, so that the INSS of an earlier receipt
      // does not stay in it.
      RepParam("pValorINSS", nFormatStr(kReceiptMask, 0.0));
    } else {
      const double inss = amounts_["VALORINSS"].AsFloat();
      RepParam("pValorINSS", nFormatStr(kReceiptMask, inss));
      deductions += inss;
    }
    const double net = gross - deductions;
    // The row takes new values only between Edit and Post, and both are done before the section
    // prints.
    payment.Edit();
    payment["ValorBruto"].SetValue(gross);
    payment["ValorLiquido"].SetValue(net);
    payment.Post();
    RepParam("pValorBruto", nFormatStr(kReceiptMask, gross));
    RepParam("pIRRetido", nFormatStr(kReceiptMask, income_tax));
    RepParam("pPensaoJud", nFormatStr(kReceiptMask, alimony));
    RepParam("pOutrosDesc", nFormatStr(kReceiptMask, other));
    RepParam("pValorLiquido", nFormatStr(kReceiptMask, net));
    // The words are made from the absolute value, so a net of -50 reads in words like one of 50.
    RepParam("pValorLiquidoExt", AnsiLowerCase(ValorPorExtenso(std::fabs(net), "real", "reais")));
    RepParam("pPercGPS", Percentage(payment, gross, contribution));
    RepPrintSectionWithRetry(kReceipt);
  }

  // The rate of the payment, or when it has none the worker's contribution on the gross; 0 without a gross.
  static int Percentage(const TDataSet& payment, double gross, double contribution) {
    if (payment["PERCGPS"].AsInteger() != 0) return static_cast<int>(RoundHalfEven(payment["PERCGPS"].AsFloat()));
    // Keeps the division below from a zero divisor.
    if (gross == 0) return 0;
    // Rounding has to come before the cast, which would cut off the fraction: 290 on a gross of
    // 1000 can come out as 28.999999999999996, which must give 29 and not 28.
    return static_cast<int>(RoundHalfEven(contribution / gross * 100));
  }

  static double RoundHalfEven(double value) { return static_cast<double>(Round(value)); }

  // Holds the sums of the payment being printed; each call of PrintReceipt replaces them.
  TDataSet amounts_;
};

}  // namespace

REGISTER_REPORT(TrptSelfEmployedPaymentReceipt)
