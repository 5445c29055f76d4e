/*
 * Prints the terms through the inherited PrintTerms, with the end date typed in pDataFimContr,
 * where the employee's counterpart reads pDataFimResc.
 */
#include "host/host.h"
#include "reports/hr-documents/probation-end/probation_end.h"

namespace {

// The employer lets the probation contract expire.
class TrptProbationNoEarlyEndEmployer final : public ProbationEndDocument {
 public:
  using ProbationEndDocument::ProbationEndDocument;
  std::string Versao() const override { return "[versao: 1.0.26.0]"; }

  void ImprimirInterno() override {
    PrintTerms([this] { return StrToDate(RepParam("pDataFimContr")); });
  }
};

}  // namespace

REGISTER_REPORT(TrptProbationNoEarlyEndEmployer)
