#include "reports/termination-documents/trct/trct_form.h"

namespace {

// The term of a contract dissolved by the parties, in the form of the termination contract term.
class TrptContractDissolutionTerm final : public trct::TrctForm {
 public:
  explicit TrptContractDissolutionTerm(TkolReport& report) : TrctForm(report, trct::Kind::kDissolution) {}
};

}  // namespace

REGISTER_REPORT(TrptContractDissolutionTerm)
