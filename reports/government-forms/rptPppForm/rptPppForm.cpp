#include "reports/government-forms/ppp-form/ppp_form.h"

namespace {

// The occupational-health profile without CPF numbers: people are identified by PIS or NIT.
class TrptPppForm final : public PppForm {
 public:
  explicit TrptPppForm(TkolReport& report) : PppForm(report, TPppIdentification::kPisOnly) {}
};

}  // namespace

REGISTER_REPORT(TrptPppForm)
