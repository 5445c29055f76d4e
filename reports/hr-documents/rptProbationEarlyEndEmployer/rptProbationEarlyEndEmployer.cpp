#include "host/host.h"
#include "reports/hr-documents/probation-end/probation_end.h"

namespace {

// The employer ends the probation contract before it expires.
class TrptProbationEarlyEndEmployer final : public ProbationEndDocument {
 public:
  // This term is never printed for a batch of terminations, so a definition's batch option is put away.
  explicit TrptProbationEarlyEndEmployer(TkolReport& report) : ProbationEndDocument(report) {
    Params().EdEnabledField("pComLote", false);
    Params().EdVisibleField("pComLote", false);
  }

  std::string Versao() const override { return "[versao: 1.0.26.0]"; }

  void ImprimirInterno() override {
    PrintTerms([this] { return Column("DataResc").AsDateTime(); });
  }
};

}  // namespace

REGISTER_REPORT(TrptProbationEarlyEndEmployer)
