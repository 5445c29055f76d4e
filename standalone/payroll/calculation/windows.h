// The months whose stored results each average takes, by the kind of calculation.
#pragma once

#include <vector>

#include "host/payrollcalclib/averages.h"
#include "standalone/payroll/calculation/calculation_parts.h"

namespace standalone::payroll {

// Averages of hours and of values, each over its own months and paid by its own rule.
struct AveragesWindow {
  Rule hours_rule;
  Rule values_rule;
  TDateTime accrual_start;  // a vacation's accrual year; zero for the others
  TDateTime salary_date;    // the day of the salary that values the hours
  double raise = 0;         // per cent: a collective agreement's raise of that salary, for a supplement of it
  TDateTime hours_first, hours_last;
  TDateTime values_first, values_last;
  bool thirteenth = false;  // only the months that earn a twelfth of the 13th salary count

  // With `results`, from the lines read there; without, read for the contract.
  std::vector<Average> Hours(const Contract& contract, const AverageResults* results = nullptr) const;
  std::vector<Average> Values(const Contract& contract, const AverageResults* results = nullptr) const;
  std::vector<Average> All(const Contract& contract, const AverageResults* results = nullptr) const;
};

// Vacation: the accrual year for hours, the 12 months before the rest for values.
AveragesWindow VacationWindow(Rule rule_of_hours, Rule rule_of_values, TDateTime accrual_start, TDateTime accrual_end,
                              TDateTime rest_start);
// Notice: the last 12 months, the termination's own when it ends on the month's last day.
AveragesWindow NoticeWindow(TDateTime termination);
// 13th salary: from January to the last whole month by `until`, at most November.
AveragesWindow ThirteenthWindow(Rule rule, TDateTime until);

// The windows that the averages query shows for one contract.
std::vector<AveragesWindow> WindowsOf(int company, int contract, const TpyxOConsultaMedia& query);

}  // namespace standalone::payroll

namespace standalone::payroll {

// An accrual year not yet fully taken.
struct AccrualPeriod {
  TDateTime start;
  TDateTime end;
  double days_taken = 0;  // rest and allowance already paid
};

// The contract's accrual years that are open, or settled by its termination, and began by `until`, oldest first.
// Without stored ones, the year that runs from the last anniversary of the hire.
std::vector<AccrualPeriod> OpenAccrualPeriods(const Contract& contract, TDateTime until);

// An accrual year that a termination pays, and the window of its averages.
struct TerminationYear {
  AccrualPeriod period;
  bool due = false;              // complete by the projected end: paid whole
  bool begun_by_notice = false;  // begun after the termination, within its notice in lieu: no absences
  AveragesWindow window;
};
// The years that a termination on `termination` pays, its notice in lieu projecting it to `projected_end`: those open
// or settled by it that began by its day, a year being due when it ends by the projected end, its last day served, and
// the year that the projection begins, from the anniversary, when it reaches a twelfth of it (15 days); that one's
// averages are the year's before it.
std::vector<TerminationYear> TerminationYears(const Contract& contract, TDateTime termination, TDateTime projected_end);

}  // namespace standalone::payroll
