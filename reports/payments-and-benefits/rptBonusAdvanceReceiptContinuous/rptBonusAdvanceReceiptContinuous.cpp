#include "host/host.h"
#include "reports/common/bonus_receipt.h"

namespace {

constexpr int kReceipt = 8;

// A receipt for each bonus paid by voucher on continuous forms, with the last day that the query gives.
class TrptBonusAdvanceReceiptContinuous final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

  void ImprimirInterno() override {
    TDataSet& rows = DataSet();
    if (rows.IsEmpty()) return;
    for (rows.First(); !rows.Eof(); rows.Next()) {
      WriteBonusWords(*this, rows["ValorLiquido"].AsFloat(), rows["NumeroParcela"].AsInteger());
      SetValues("pDataPremio", LeftStr(rows["DataFimPremio"].AsString(), 10));
      RepPrintSectionWithRetry(kReceipt);
    }
  }
};

}  // namespace

REGISTER_REPORT(TrptBonusAdvanceReceiptContinuous)
