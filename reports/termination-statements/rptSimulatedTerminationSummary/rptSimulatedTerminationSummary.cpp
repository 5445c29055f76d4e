#include "reports/termination-statements/termination-report/termination_report.h"

namespace {

// The analytic summary as the simulated termination prints it.
class TrptSimulationProcessSummary final : public termination::TerminationReport {
 public:
  explicit TrptSimulationProcessSummary(TkolReport& report)
      : TerminationReport(report, termination::Deliverable::kSimulatedSummary) {}
};

}  // namespace

REGISTER_REPORT(TrptSimulationProcessSummary)
