#include "reports/termination-documents/trct/trct_form.h"

namespace {

// The termination contract term of the simulations that the simulation tables keep, each followed by the simulated
// summary of the selection.
class TrptTRCTProcessSimulation final : public trct::TrctForm {
 public:
  explicit TrptTRCTProcessSimulation(TkolReport& report) : TrctForm(report, trct::Kind::kStoredSimulation) {}
};

}  // namespace

REGISTER_REPORT(TrptTRCTProcessSimulation)
