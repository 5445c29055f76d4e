#include "reports/event-listings/event-lines/registered_breaks.h"

namespace {

// Lists the variable events typed for the chosen payrolls, grouped by company, period, establishment and unit, and by
// employee or event.
class TrptVariableEventListBreaks final : public RegisteredEventBreaks {
 public:
  explicit TrptVariableEventListBreaks(TkolReport& report)
      : RegisteredEventBreaks(report, RegisteredEvents::kVariable) {}
};

}  // namespace

REGISTER_REPORT(TrptVariableEventListBreaks)
