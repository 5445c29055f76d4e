#include "host/payrollbaselib/vacation_days.h"

#include <algorithm>
#include <set>

namespace {

// The vacation days that have passed by the end of that day.
double DaysUpTo(const TControleFerias& vacation, TDateTime day) {
  const TDateTime first = DateOf(vacation.DataInicialFerias);
  const TDateTime last = DateOf(std::min(day, vacation.DataFinalFerias));
  if (first.IsZero() || last < first) return 0;
  std::set<TDateTime> left_out;
  for (const TDateTime date : vacation.DataDesconsiderar) {
    if (DateInRange(date, first, last)) left_out.insert(DateOf(date));
  }
  const double days = last - first + 1 - static_cast<double>(left_out.size());
  return vacation.DiasFerias > 0 ? std::min(days, vacation.DiasFerias) : days;
}

}  // namespace

double TControleFerias::TotalDias() const { return DaysUpTo(*this, DataFinalFerias); }

double TControleFerias::DiasNoPeriodo(TDateTime first, TDateTime last) const {
  return std::max(0.0, DaysUpTo(*this, last) - DaysUpTo(*this, first - 1));
}
