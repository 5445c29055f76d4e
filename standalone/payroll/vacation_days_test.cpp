#include "host/payrollbaselib/vacation_days.h"

#include <gtest/gtest.h>

namespace {

TDateTime March(int day) { return EncodeDate(2024, 3, day); }
TDateTime April(int day) { return EncodeDate(2024, 4, day); }

TEST(VacationDays, AreSharedBetweenTheMonthsThatTheyCross) {
  const struct {
    const char* name;
    TControleFerias vacation;
    double total, in_march, in_april;
  } cases[] = {
      {"thirty days", {March(22), April(20), 30}, 30, 10, 20},
      {"a holiday, listed twice", {March(22), April(21), 30, {March(29), March(29), April(30)}}, 30, 9, 21},
      {"half a day at the end", {March(25), April(6), 12.5}, 12.5, 7, 5.5},
      {"no count of days", {March(4), March(13)}, 10, 10, 0},
      {"no vacation", {}, 0, 0, 0},
  };
  for (const auto& [name, vacation, total, in_march, in_april] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(vacation.TotalDias(), total);
    EXPECT_EQ(vacation.DiasNoPeriodo(March(1), March(31)), in_march);
    EXPECT_EQ(vacation.DiasNoPeriodo(April(1), April(30)), in_april);
  }
}

}  // namespace
