#include <map>

#include "host/host.h"
#include "host/payrollbaselib/schedule_array.h"

namespace {

// The elements of a schedule's first day in the interval mode.
constexpr std::size_t kFirstEntry = 2;
constexpr std::size_t kLastExit = 3;
constexpr std::size_t kInterval = 4;
constexpr int kNone = -1;
constexpr int kLeastElements = 2;
constexpr char kBlank[] = " ";

constexpr const char* kScheduleValues[] = {"pHoraEntrada", "pHoraSaida", "pIntervalo", "pRepouso"};

// Fills the pre-printed time cards, one per employee: the month, and the entry, exit, interval and weekly rest day of
// the employee's schedule.
class TrptPreprintedTimeCard final : public TkolBaseDll {
 public:
  using TkolBaseDll::TkolBaseDll;
  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

  void ImprimirInterno() override {
    const std::int64_t total = DataSet().RecordCount();
    std::int64_t done = 0;
    const TDateTime month = StrToDate(RepParam("pCompet"));
    SetValues("pAnoExt", YearOf(month));
    SetValues("pCompetExt", MonthName(month));
    for (DataSet().First(); !DataSet().Eof(); DataSet().Next()) {
      WriteSchedule(ScheduleDays(Column("CodigoEscala").AsInteger()));
      RepPrintLabel();
      RepShowProgress(++done, total);
    }
  }

 private:
  std::map<int, VariantArray> schedules_;

  // Each schedule is read once for the whole print.
  const VariantArray& ScheduleDays(int schedule) {
    auto found = schedules_.find(schedule);
    if (found == schedules_.end()) {
      found = schedules_.emplace(schedule, Escalas(schedule, TnModoEscala::kInterval, TnNomeDia::kLong, true)).first;
    }
    return found->second;
  }

  static std::string TimeText(const Variant& minutes) { return FormatTime(minutes.AsInteger(), "0", "0"); }

  // Every value starts blank, so that no employee's times show on the next one's card.
  void WriteSchedule(const VariantArray& days) {
    for (const char* name : kScheduleValues) SetValues(name, kBlank);
    if (std::cmp_less(days.size(), kLeastElements)) return;
    // An array of one element more than the stride still lacks the day's times: each counts as none.
    const auto element = [&](std::size_t n) { return n < days.size() ? days[n] : Variant(kNone); };
    if (element(kFirstEntry).AsInteger() != kNone) SetValues("pHoraEntrada", TimeText(element(kFirstEntry)));
    if (element(kInterval).AsInteger() != kNone) SetValues("pIntervalo", element(kInterval).AsString());
    if (element(kLastExit).AsInteger() != kNone) SetValues("pHoraSaida", TimeText(element(kLastExit)));
    SetValues("pRepouso", EscalasPegarDSR(days));
  }
};

}  // namespace

REGISTER_REPORT(TrptPreprintedTimeCard)
