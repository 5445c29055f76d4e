#include "host/host.h"

namespace {

constexpr int kReceipt = 8;

// A receipt for each vacation paid ahead of its rest, as many times as copies are asked for.
class TrptVacationAdvanceReceipt final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

  void ImprimirInterno() override {
    TDataSet& rows = DataSet();
    const int total = rows.RecordCount();
    const int copies = StrToInt(RepParam("pCopia"));
    int done = 0;
    for (rows.First(); !rows.Eof(); rows.Next()) {
      for (int copy = 0; copy < copies; ++copy) {
        // The advance less the income tax withheld on it.
        const double net = Column("ValorAdto").AsFloat() - Column("ValorIRRf").AsFloat();
        SetValues("pValorTot", nFormatStr(kAmountMask, net));
        SetValues("pValorExtAdto", LowerCase(ValorPorExtenso(net, "real", "reais")));
        RepPrintSectionWithRetry(kReceipt);
      }
      RepShowProgress(++done, total);
    }
  }
};

}  // namespace

REGISTER_REPORT(TrptVacationAdvanceReceipt)
