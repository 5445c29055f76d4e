#include "host/host.h"
#include "reports/common/bonus_receipt.h"

namespace {

constexpr int kReceipt = 8;

// A receipt for each vacation bonus, as many times as copies are asked for.
class TrptVacationBonusReceipt final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.26.0]"; }

  void ImprimirInterno() override { PrintBonusReceipts(*this, StrToInt(RepParam("pCopias")), kReceipt); }
};

}  // namespace

REGISTER_REPORT(TrptVacationBonusReceipt)
