/*
 * Tells working days, Monday to Friday without a holiday, from other days, and steps from a date
 * one day at a time until it meets one.
 */
#include "host/payrollbaselib/working_days.h"

#include "host/baselib/sql.h"

namespace {

constexpr int kSunday = 1;
constexpr int kSaturday = 7;
// A year of days without one working day means a table of holidays that is wrong; stop there.
constexpr int kMostDaysSkipped = 366;

bool IsHoliday(TDateTime date, int company, int establishment) {
  // Company 0 sees only the holidays stored without a state; with a company, establishment 0
  // stands for its lowest-numbered one.
  if (company == 0) return PegarTemRegistro("Feriado", "Data = :pData and SiglaEstado is null", {DateOf(date)});
  return PegarTemRegistro("VFeriadoEstab",
                          "Data = :pData and CodigoEmpresa = :pEmpresa and CodigoEstab = coalesce(nullif(:pEstab, 0), "
                          "(select min(CodigoEstab) from Estab where CodigoEmpresa = :pEmpresa))",
                          {DateOf(date), company, establishment});
}

}  // namespace

bool EhDiaUtil(TDateTime date, int company, int establishment) {
  const int weekday = DayOfWeek(date);
  if (weekday == kSunday || weekday == kSaturday) return false;
  return !IsHoliday(date, company, establishment);
}

TDateTime PegarDiaUtil(TDateTime date, int company, bool forward, int /*option*/, int establishment) {
  TDateTime day = DateOf(date);
  // A date that is already a working day comes back unmoved, at midnight. After 366 steps the day
  // reached is returned untested.
  for (int skipped = 0; skipped < kMostDaysSkipped && !EhDiaUtil(day, company, establishment); ++skipped) {
    day = IncDay(day, forward ? 1 : -1);
  }
  return day;
}
