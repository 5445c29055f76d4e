#include "host/host.h"
#include "reports/hr-documents/contract-clauses/schedule_contract.h"

namespace {

constexpr int kDayLine = 8;

// An employee's agreement on compensating hours. It prints the days; the definition puts the wording around them.
class TrptHourCompensationAgreement final : public DocumentReport {
 public:
  using DocumentReport::DocumentReport;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

  void ImprimirInterno() override {
    DayCaption caption;
    for (DataSet().First(); !DataSet().Eof(); DataSet().Next()) {
      caption.Update(*this);
      RepPrintSection(kDayLine);
      if (ReportRowDone()) return;
    }
  }
};

}  // namespace

REGISTER_REPORT(TrptHourCompensationAgreement)
