// The figures of the payroll indicators, for each group and month.
#pragma once

#include <compare>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "reports/calculation-listings/month-columns/month_span.h"
#include "reports/calculation-listings/rptPayrollIndicators/brackets.h"

// In the order in which they print.
enum class Indicator {
  kStaffOnFirstDay = 1,
  kHires,
  kLeavers,
  kStaffOnLastDay,
  kBySex,
  kByAge,
  kNominalSalary,
  kAverageSalary,
  kBySalary,
  kAbsenceHours,
  kAbsenceAmount,
  kVacationHours,
  kVacationCost,
  kOnSickLeave,
  kOnUnpaidLeave,
  kOvertimeHours,
  kOvertimeAmount,
  kCosts,
  kPartners,
  kPartnersPay,
};

// A figure for each calendar month, kept to the cent.
class MonthFigures {
 public:
  void Add(TDateTime date, double value);
  double Of(TDateTime date) const { return figures_[MonthOf(date) - 1]; }

 private:
  MonthAmounts figures_{};
};

// What lies below the depth of the groups stays 0 or empty.
struct GroupKey {
  int company = 0;
  int establishment = 0;
  std::string unit;
  auto operator<=>(const GroupKey&) const = default;
};

// Four indicators are tables of several lines; the others have one line, or none when nothing fed them.
struct GroupFigures {
  std::map<Indicator, MonthFigures> lines;
  std::map<int, MonthFigures> by_sex;
  std::map<std::optional<Bracket>, MonthFigures> by_age;
  std::map<std::optional<Bracket>, MonthFigures> by_salary;
  std::map<std::string, MonthFigures> costs;
};

struct IndicatorScope {
  int depth;  // kBreakByCompany to kBreakByUnit
  TDateTime first_day;
  TDateTime last_day;
  std::string companies;
  std::string establishments;
  std::string units;
  TDateTime age_date;
  std::vector<Bracket> age_brackets;
  std::vector<Bracket> salary_brackets;

  MonthSpan Months() const { return {first_day, last_day}; }
};

// The groups that have at least one single-line indicator.
std::map<GroupKey, GroupFigures> CollectIndicators(const IndicatorScope& scope);
