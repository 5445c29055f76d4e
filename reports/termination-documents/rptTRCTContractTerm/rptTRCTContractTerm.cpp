#include "reports/termination-documents/trct/trct_form.h"

namespace {

// The termination contract term of the recorded terminations, each checked against its stored net and followed on
// request by its ratification term or its discharge term.
class TrptTRCTContractTerm final : public trct::TrctForm {
 public:
  explicit TrptTRCTContractTerm(TkolReport& report) : TrctForm(report, trct::Kind::kRecorded) {}
};

}  // namespace

REGISTER_REPORT(TrptTRCTContractTerm)
