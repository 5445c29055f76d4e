#include "host/host.h"
#include "host/payrollbaselib/masks.h"

namespace {

constexpr int kReceipt = 8;
constexpr char kValueMask[] = "TR(11,2);AR;ED;FJD,SL,SM;MP(99.999.999.99Z,ZZ)";

// A transport-voucher receipt for each employee, with the passes and the fare that the user typed.
class TrptTransportVoucherReceiptManual final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.26.0]"; }

  void ImprimirInterno() override {
    TDataSet& rows = DataSet();
    const int total = rows.RecordCount();
    int done = 0;
    for (rows.First(); !rows.Eof();) {
      const double value = Passes() * Fare();
      SetValues("pValorTotalPasse", TrimLeft(nFormatStr(kValueMask, value)));
      RepPrintSectionWithRetry(kReceipt);
      rows.Next();
      if (RepShowProgress(++done, total)) return;
    }
  }

 private:
  // Blank passes print as 0. A number that does not convert ends the print.
  int Passes() const {
    const std::string text = TrimLeft(RepParam("pQtdePasse"));
    if (text.empty()) {
      SetValues("pQtdePasse", "0");
      return 0;
    }
    return StrToInt(text);
  }

  double Fare() const {
    const std::string text = TrimLeft(RepParam("pValorIndPasse"));
    return text.empty() ? 0 : StrToFloat(text);
  }
};

}  // namespace

REGISTER_REPORT(TrptTransportVoucherReceiptManual)
