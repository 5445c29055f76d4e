#include "host/host.h"
#include "reports/hr-documents/documents/document_report.h"

namespace {

constexpr int kEmployeeLine = 8;

// An agreement on compensating hours that each employee signs on a line. The user cannot cancel it.
class TrptCollectiveHourCompensationAgreement final : public DocumentReport {
 public:
  using DocumentReport::DocumentReport;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

  void ImprimirInterno() override {
    SetValues("pHora", ConverteMinutoEmHoraStr(RepOption("pNumeroHoras", 0), "%hhh:%mm"));
    for (DataSet().First(); !DataSet().Eof(); DataSet().Next()) {
      PreparaNomeFuncionario();
      RepPrintSection(kEmployeeLine);
      ReportRowDone();
    }
  }
};

}  // namespace

REGISTER_REPORT(TrptCollectiveHourCompensationAgreement)
