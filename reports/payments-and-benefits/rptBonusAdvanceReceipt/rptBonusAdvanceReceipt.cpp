#include "host/host.h"
#include "reports/payments-and-benefits/bonus-receipt/bonus_receipt.h"

namespace {

constexpr int kReceipt = 8;

// A receipt for each bonus paid by voucher, as many times as copies are asked for; the last day is worked out.
class TrptBonusAdvanceReceipt final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

  void ImprimirInterno() override {
    TDataSet& rows = DataSet();
    const int total = rows.RecordCount();
    const TField amount = rows["ValorLiquido"];
    const TField days = rows["NumeroParcela"];
    const TField first_day = rows["DataVale"];
    // A number of copies that is no whole number, blank included, ends the print.
    const int copies = StrToInt(RepParam("pCopia"));
    int done = 0;
    for (rows.First(); !rows.Eof(); rows.Next()) {
      for (int copy = 0; copy < copies; ++copy) {
        WriteBonusWords(*this, amount.AsFloat(), days.AsInteger());
        const TDateTime last_day = TimeStampAdd(kIntervalDay, days.AsInteger() - 1, first_day.AsDateTime());
        SetValues("pDataPremio", LeftStr(DateTimeToStr(last_day), 10));
        RepPrintSection(kReceipt);
      }
      RepShowProgress(++done, total);
    }
  }
};

}  // namespace

REGISTER_REPORT(TrptBonusAdvanceReceipt)
