// The consecutive months that a listing shows as columns.
#pragma once

#include <array>

#include "host/rtl/datetime.h"

inline constexpr int kMaxMonthColumns = 12;

// An amount for each column.
using MonthAmounts = std::array<double, kMaxMonthColumns>;

// The calendar months from that of one date to that of another, whatever the days.
class MonthSpan {
 public:
  MonthSpan() = default;
  MonthSpan(TDateTime from, TDateTime to) : first_(StartOfTheMonth(from)), last_(StartOfTheMonth(to)) {}

  // Months go by their first day.
  TDateTime First() const { return first_; }
  TDateTime Last() const { return last_; }
  TDateTime Month(int column) const { return IncMonth(first_, column); }

  // From 0 for the first month.
  int ColumnOf(TDateTime date) const { return TimeStampDiff(kIntervalMonth, first_, StartOfTheMonth(date)); }
  // Below 1 when the dates are reversed.
  int Count() const { return ColumnOf(last_) + 1; }

 private:
  TDateTime first_;
  TDateTime last_;
};
