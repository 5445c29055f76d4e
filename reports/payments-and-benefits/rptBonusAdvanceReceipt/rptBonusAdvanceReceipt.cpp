#include "host/host.h"
#include "reports/common/bonus_receipt.h"

namespace {

constexpr int kReceipt = 8;

// A receipt for each bonus paid by voucher, as many times as copies are asked for; the last day is worked out.
class TrptBonusAdvanceReceipt final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

  void ImprimirInterno() override {
    // A number of copies that is no whole number, blank included, ends the print.
    PrintBonusReceipts(*this, StrToInt(RepParam("pCopia")), kReceipt);
  }
};

}  // namespace

REGISTER_REPORT(TrptBonusAdvanceReceipt)
