#include "host/host.h"

namespace {

constexpr int kReceipt = 8;

// A receipt for each vacation bonus, as many times as copies are asked for.
class TrptVacationBonusReceipt final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.26.0]"; }

  void ImprimirInterno() override {
    TDataSet& rows = DataSet();
    const int total = rows.RecordCount();
    const TField amount = rows["ValorLiquido"];
    const TField days = rows["NumeroParcela"];
    const TField first_day = rows["DataVale"];
    const int copies = StrToInt(RepParam("pCopias"));
    int done = 0;
    for (rows.First(); !rows.Eof(); rows.Next()) {
      for (int copy = 0; copy < copies; ++copy) {
        SetValues("pValorExtenso", ValorPorExtenso(amount.AsFloat(), "real", "reais"));
        SetValues("pPremio", ValorPorExtenso(days.AsInteger(), "dia", "dias"));
        // The bonus's last day.
        SetValues("pDataPremio", LeftStr(DateTimeToStr(IncDay(first_day.AsDateTime(), days.AsInteger() - 1)), 10));
        RepPrintSection(kReceipt);
      }
      RepShowProgress(++done, total);
    }
  }
};

}  // namespace

REGISTER_REPORT(TrptVacationBonusReceipt)
