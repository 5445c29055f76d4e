#include "host/host.h"
#include "reports/hr-documents/probation-end/probation_end.h"

namespace {

// The employer's letter that gives notice during probation.
class TrptProbationTerminationByEmployer final : public ProbationEndDocument {
 public:
  using ProbationEndDocument::ProbationEndDocument;
  std::string Versao() const override { return "[versao: 1.0.26.0]"; }

  void ImprimirInterno() override { PrintLetters(); }
};

}  // namespace

REGISTER_REPORT(TrptProbationTerminationByEmployer)
