#include "host/host.h"
#include "reports/vacation-simulation/event-inquiry/event_inquiry.h"

namespace {

// What the host's vacation calculation has just computed, with the averages behind it.
class TrptVacationEventInquiry final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.27.1]"; }
  void ImprimirInterno() override { PrintEventInquiry(*this, InquiryKind::kVacation); }
};

}  // namespace

REGISTER_REPORT(TrptVacationEventInquiry)
