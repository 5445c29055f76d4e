#include "host/host.h"
#include "reports/registration-forms/schedule-labels/first_day_times.h"

namespace {

// A label per employee with the entries and exits of the first day of the schedule, as hours and minutes.
class TrptScheduleLabelNoPeriod final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

  void ImprimirInterno() override {
    PrintScheduleTimeLabels(*this, [](const Variant& minutes) { return FormatTime(minutes.AsInteger(), "0", "00"); });
  }
};

}  // namespace

REGISTER_REPORT(TrptScheduleLabelNoPeriod)
