#include "host/host.h"
#include "reports/hr-documents/contract-clauses/schedule_contract.h"

namespace {

constexpr int kOpening = 8;
constexpr int kDayHeadings = 9;
constexpr int kDayLine = 10;
constexpr int kScheduleText = 11;  // a week's title, or the summary
constexpr int kEnd = 12;

// An employee's agreement to work longer on some days and less on others, with the schedule in the form chosen.
class TrptHourCompensationAgreementGraphic final : public ScheduleContract {
 public:
  using ScheduleContract::ScheduleContract;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }
  void ImprimirInterno() override { PrintContracts(); }

 private:
  void PrintHead() override {
    PreparaNomeFuncionario();
    RepPrintSection(kOpening);
    if (ChosenScheduleForm() == ScheduleForm::kDayByDay) RepPrintSection(kDayHeadings);
    if (ChosenScheduleForm() == ScheduleForm::kSummary) PrintScheduleSummary(kScheduleText, false);
  }

  void PrintDay() override {
    if (ChosenScheduleForm() == ScheduleForm::kDayByDay) ImprimirHorariosEscala(kScheduleText, kDayLine);
  }

  void PrintEnd() override { RepPrintSection(kEnd); }
};

}  // namespace

REGISTER_REPORT(TrptHourCompensationAgreementGraphic)
