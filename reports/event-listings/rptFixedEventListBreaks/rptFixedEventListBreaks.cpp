#include "reports/event-listings/event-lines/registered_breaks.h"

namespace {

// Lists the fixed events registered for employees, with their months and the outside company paid, grouped by
// company, establishment and unit, and by employee or event.
class TrptFixedEventListBreaks final : public RegisteredEventBreaks {
 public:
  explicit TrptFixedEventListBreaks(TkolReport& report) : RegisteredEventBreaks(report, RegisteredEvents::kFixed) {}
};

}  // namespace

REGISTER_REPORT(TrptFixedEventListBreaks)
