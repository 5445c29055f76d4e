#include "reports/termination-documents/rptUnemploymentInsuranceForm/months_worked.h"

#include <map>

namespace {

constexpr int kWindowMonths = 36;
constexpr int kDaysThatCount = 15;

int MonthNumber(TDateTime date) { return YearOf(date) * 12 + MonthOf(date); }

// Days from `first` to `last`, both included.
int DaysFromTo(TDateTime first, TDateTime last) { return DaysBetween(DateOf(first), DateOf(last)) + 1; }

// The calendar months strictly between the two, and one for each end that has 15 days or more of the span.
int SpanMonths(TDateTime first, TDateTime last) {
  int months = MonthNumber(last) - MonthNumber(first) - 1;
  if (DaysFromTo(first, EndOfTheMonth(first)) >= kDaysThatCount) ++months;
  if (DaysFromTo(StartOfTheMonth(last), last) >= kDaysThatCount) ++months;
  return months;
}

}  // namespace

int MonthsWorked::Count(int company, int contract, TDateTime admission, TDateTime end) {
  int span = MonthNumber(end) - MonthNumber(admission) - 1;
  if (DaysFromTo(admission, EndOfTheMonth(admission)) >= kDaysThatCount) ++span;
  if (DayOf(end) >= kDaysThatCount) ++span;
  const bool whole_window = span >= kWindowMonths;
  int months = whole_window ? kWindowMonths : span;
  const TDateTime window_start = whole_window ? IncMonth(StartOfTheMonth(end), -kWindowMonths) : DateOf(admission);
  months -= LeaveMonths(company, contract, window_start, end);
  if (!whole_window) months += EarlierContractMonths(company, contract, admission, end, span);
  return std::clamp(months, 0, kWindowMonths);
}

// One month for each calendar month of the window in which the leaves, all together and cut to the window, take 15
// days or more. A leave counts from the day after its days of sick pay.
int MonthsWorked::LeaveMonths(int company, int contract, TDateTime start, TDateTime end) {
  CarregarSQL(leaves_, "Afastamento25", {company, contract, start, end});
  std::map<int, int> days_by_month;
  for (const TDataSet& leave : leaves_.Rows()) {
    const int sick_pay_days = leave["DiasLicMedica"].AsInteger();
    TDateTime first = DateOf(leave["DataAfast"].AsDateTime());
    if (sick_pay_days > 0) first = IncDay(first, sick_pay_days);
    const TField until = leave["DataTermino"];
    TDateTime last = until.IsNull() ? DateOf(end) : DateOf(until.AsDateTime());
    first = std::max(first, DateOf(start));
    last = std::min(last, DateOf(end));
    while (first <= last) {
      const TDateTime month_end = std::min(EndOfTheMonth(first), last);
      days_by_month[MonthNumber(first)] += DaysFromTo(first, month_end);
      first = IncDay(month_end);
    }
  }
  int months = 0;
  for (const auto& [month, days] : days_by_month) months += days >= kDaysThatCount ? 1 : 0;
  return months;
}

int MonthsWorked::EarlierContractMonths(int company, int contract, TDateTime admission, TDateTime end, int months) {
  const TDateTime limit = IncMonth(DateOf(end), -kWindowMonths);
  const TDateTime before = IncDay(DateOf(admission), -1);
  const TDateTime from = IncMonth(StartOfTheMonth(before), -(kWindowMonths - months));
  CarregarSQL(earlier_, "FuncContrAnt02", {company, contract, from, before});
  int added = 0;
  for (const TDataSet& earlier : earlier_.Rows()) {
    const TDateTime first = DateOf(earlier["DataInicial"].AsDateTime());
    const TDateTime last = DateOf(earlier["DataFinal"].AsDateTime());
    TDateTime period_start = limit;
    TDateTime period_end = last <= before ? last : before;
    if (first >= limit) {
      period_start = first;
      // A claim that used months of a contract wholly before this one takes them off.
      if (last <= before) added -= earlier["MesesDescons"].AsInteger();
    }
    added += SpanMonths(period_start, period_end);
  }
  return added;
}
