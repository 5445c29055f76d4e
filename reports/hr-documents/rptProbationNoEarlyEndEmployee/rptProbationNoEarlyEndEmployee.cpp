/*
 * Prints the terms through the inherited PrintTerms, with the end date typed in pDataFimResc
 * rather than read from a column of the row.
 */
#include "host/host.h"
#include "reports/hr-documents/probation-end/probation_end.h"

namespace {

// The employee lets the probation contract expire.
class TrptProbationNoEarlyEndEmployee final : public ProbationEndDocument {
 public:
  using ProbationEndDocument::ProbationEndDocument;
  std::string Versao() const override { return "[versao: 1.0.26.0]"; }

  void ImprimirInterno() override {
    PrintTerms([this] { return StrToDate(RepParam("pDataFimResc")); });
  }
};

}  // namespace

REGISTER_REPORT(TrptProbationNoEarlyEndEmployee)
