#include "host/host.h"
#include "reports/hr-documents/letters/letter_report.h"

namespace {

constexpr int kForm = 8;

constexpr int kConcernsEmployee = 1;  // Of the column Responsavel.
constexpr int kPersonWidth = 34;

std::string PersonExamined(const TDataSet& report) {
  if (report["Responsavel"].AsInteger() == kConcernsEmployee) {
    return report["CodigoFuncContr"].AsString() + "-" + report["NomeFunc"].AsString();
  }
  return report["CodigoTerc"].AsString() + "-" + report["NomeTerc"].AsString();
}

// The form of a medical report on an employee or a self-employed worker.
class TrptMedicalReportForm final : public LetterReport {
 public:
  using LetterReport::LetterReport;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

  void ImprimirInterno() override {
    PrintEachRow([this] {
      SetValues("pFuncTerc", LeftStr(PersonExamined(DataSet()), kPersonWidth));
      RepPrintSection(kForm);
    });
  }
};

}  // namespace

REGISTER_REPORT(TrptMedicalReportForm)
