/*
 * Prints letters through the inherited PrintLetters, which gets no end date from here, only the
 * parameter that holds the copies and the text for a blank date.
 */
#include "host/host.h"
#include "reports/hr-documents/probation-end/probation_end.h"

namespace {

// The employee's letter that gives notice during probation.
class TrptProbationTerminationByEmployee final : public ProbationEndDocument {
 public:
  using ProbationEndDocument::ProbationEndDocument;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

  void ImprimirInterno() override { PrintLetters({.copies_parameter = "pCopia", .blank_date = "   /   /     "}); }
};

}  // namespace

REGISTER_REPORT(TrptProbationTerminationByEmployee)
