#include "host/host.h"
#include "reports/hr-documents/letters/letter_report.h"

namespace {

// Identification, three groups of criteria, comments, decision and signatures.
constexpr SectionRange kForm{8, 14};

constexpr char kFirstTermLabel[] = "Etiqueta8";
constexpr char kExtensionLabel[] = "Etiqueta9";

// The form on which a supervisor assesses an employee at the end of probation.
class TrptProbationEndAssessment final : public LetterReport {
 public:
  using LetterReport::LetterReport;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

  void ImprimirInterno() override {
    const std::optional<int> copies = AssessmentCopies();
    if (!copies) return;
    PrintEachRow([&] {
      LabelByName(kFirstTermLabel).SetEnabled(Column("DiaContrExp").AsInteger() != 0);
      LabelByName(kExtensionLabel).SetEnabled(Column("DiaProrrogContrExp").AsInteger() != 0);
      PrintCopies(*copies, kForm);
    });
  }
};

}  // namespace

REGISTER_REPORT(TrptProbationEndAssessment)
