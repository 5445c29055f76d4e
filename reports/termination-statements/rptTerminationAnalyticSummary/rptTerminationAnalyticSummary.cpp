#include "reports/termination-statements/termination-report/termination_report.h"

namespace {

// The analytic summary of a termination's events: what the averages and the vacation periods were made of.
class TrptTerminationAnalyticSummary final : public termination::TerminationReport {
 public:
  explicit TrptTerminationAnalyticSummary(TkolReport& report)
      : TerminationReport(report, termination::Deliverable::kAnalyticSummary) {}
};

}  // namespace

REGISTER_REPORT(TrptTerminationAnalyticSummary)
