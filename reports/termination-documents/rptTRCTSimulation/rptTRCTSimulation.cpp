#include "reports/termination-documents/trct/trct_form.h"

namespace {

// The termination contract term that the termination simulation prints while its simulated termination is still
// recorded, inside the simulation's own transaction; each form is followed by the termination's analytic summary.
class TrptTRCTSimulation final : public trct::TrctForm {
 public:
  explicit TrptTRCTSimulation(TkolReport& report) : TrctForm(report, trct::Kind::kProcessSimulation) {}
};

}  // namespace

REGISTER_REPORT(TrptTRCTSimulation)
