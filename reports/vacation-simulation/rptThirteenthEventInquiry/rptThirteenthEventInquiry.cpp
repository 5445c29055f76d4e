#include "host/host.h"
#include "reports/vacation-simulation/event-inquiry/event_inquiry.h"

namespace {

// What the host's 13th-salary calculation has just computed, with the averages behind it.
class TrptThirteenthEventInquiry final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }
  void ImprimirInterno() override { PrintEventInquiry(*this, InquiryKind::kThirteenth); }
};

}  // namespace

REGISTER_REPORT(TrptThirteenthEventInquiry)
