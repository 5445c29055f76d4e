#include "host/payrollbaselib/working_days.h"

#include "host/baselib/sql.h"

namespace {

constexpr int kSunday = 1;
constexpr int kSaturday = 7;
// A year of days without one working day means a table of holidays that is wrong; stop there.
constexpr int kMostDaysSkipped = 366;

}  // namespace

bool EhDiaUtil(TDateTime date) {
  const int weekday = DayOfWeek(date);
  if (weekday == kSunday || weekday == kSaturday) return false;
  return !PegarTemRegistro("Feriado", "Data = :pData", {DateOf(date)});
}

TDateTime PegarDiaUtil(TDateTime date, int /*company*/, bool forward, int /*option*/) {
  TDateTime day = DateOf(date);
  for (int skipped = 0; skipped < kMostDaysSkipped && !EhDiaUtil(day); ++skipped) day = IncDay(day, forward ? 1 : -1);
  return day;
}
