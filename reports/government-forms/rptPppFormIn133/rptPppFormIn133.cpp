#include "reports/government-forms/ppp-form/ppp_form.h"

namespace {

// The occupational-health profile, with the CPF of those who have one.
class TrptPppFormIn133 final : public PppForm {
 public:
  explicit TrptPppFormIn133(TkolReport& report) : PppForm(report, TPppIdentification::kCpf) {}
};

}  // namespace

REGISTER_REPORT(TrptPppFormIn133)
