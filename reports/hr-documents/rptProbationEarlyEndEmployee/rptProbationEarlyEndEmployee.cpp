/*
 * Prints the terms through the inherited PrintTerms, with the end date taken from the DataResc
 * column.
 */
#include "host/host.h"
#include "reports/hr-documents/probation-end/probation_end.h"

namespace {

// The employee ends the probation contract before it expires.
class TrptProbationEarlyEndEmployee final : public ProbationEndDocument {
 public:
  using ProbationEndDocument::ProbationEndDocument;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

  void ImprimirInterno() override {
    // The date is passed as a function, so the column is read when PrintTerms asks for it.
    PrintTerms([this] { return Column("DataResc").AsDateTime(); },
               {.copies_parameter = "pCopia", .blank_date = "  /   /     "});
  }
};

}  // namespace

REGISTER_REPORT(TrptProbationEarlyEndEmployee)
