#include "host/host.h"

namespace {

constexpr int kReceipt = 8;
// The text of R0 when the instalments are not listed.
constexpr char kNoInstalments[] = " ";

// One receipt for each salary-advance voucher, as many times as copies are asked for, with its instalments on request.
class TrptAdvanceReceiptGraphic final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }

  void ImprimirInterno() override {
    TDataSet& rows = DataSet();
    const int total = rows.RecordCount();
    const int copies = StrToIntDef(RepParam("pCopia"), 0);
    const bool list_instalments = RepParam("pImprime") == "1";
    // A voucher without a document number shows what the field held before any receipt, not the last one's number.
    const std::string blank_document = RepParam("pNumeroDcto");
    int done = 0;
    for (rows.First(); !rows.Eof(); rows.Next()) {
      for (int copy = 0; copy < copies; ++copy) {
        SetValues("pValorExtLiq", LowerCase(ValorPorExtenso(rows["ValorLiquido"].AsFloat(), "real", "reais")));
        const std::string document = rows["NumeroDcto"].AsString();
        SetValues("pNumeroDcto", document.empty() ? blank_document : document);
        SetValues("R0", list_instalments ? InstalmentText(rows) : std::string(kNoInstalments));
        RepPrintSection(kReceipt);
      }
      RepShowProgress(++done, total);
    }
  }

 private:
  // "Parcelas:", then on the next line each instalment's month and value, each followed by a blank.
  std::string InstalmentText(const TDataSet& voucher) {
    CarregarSQL(instalments_, "ValeParcela02",
                {voucher["CodigoEmpresa"].AsInteger(), voucher["CodigoFuncContr"].AsInteger(),
                 voucher["DataVale"].AsDateTime(), voucher["Seq"].AsInteger()});
    std::string text = "Parcelas: \r\n";
    for (auto& instalment : instalments_.Rows()) {
      text += Copy(instalment["Compet"].AsString(), 4, 7) + " " +
              FormatFloat("###,###,##0.00", instalment["ValorParcela"].AsFloat()) + " ";
    }
    return text;
  }

  TDataSet instalments_;
};

}  // namespace

REGISTER_REPORT(TrptAdvanceReceiptGraphic)
