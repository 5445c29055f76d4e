#include "reports/termination-statements/termination-report/termination_report.h"

namespace {

// The statement that a clerk hands over with a termination: its events by group, with subtotals, totals and net.
class TrptTerminationStatement final : public termination::TerminationReport {
 public:
  explicit TrptTerminationStatement(TkolReport& report)
      : TerminationReport(report, termination::Deliverable::kStatement) {}
};

}  // namespace

REGISTER_REPORT(TrptTerminationStatement)
