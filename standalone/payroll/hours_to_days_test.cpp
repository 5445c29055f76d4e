#include "host/payrollbaselib/hours_to_days.h"

#include <gtest/gtest.h>

#include "host/baselib/sql.h"
#include "tests/support/databases.h"

namespace {

constexpr int kDailyMinutes = 440;

// Days away cost their days and the weekly rest that they lose: the forms count both, absences "acrescidas do DSR".
TEST(HoursToDays, AbsenceDaysCountTheLostWeeklyRest) {
  const standalone::Connection database = tests::FixtureDatabase();
  TDataSet events = ExecutarSQL(
      "select '02.05.01.01' as CodigoEstrut, 880.0 as ReferEvento union all select '02.05.02.01', 880.0 "
      "union all select '01.01.01.01', 13200.0");
  EXPECT_DOUBLE_EQ(PegarDiasFaltas(events, kFolhaEmHoras, kDailyMinutes), 4);
  TDataSet in_days =
      ExecutarSQL("select '02.05.01.01' as CodigoEstrut, 1.0 as ReferEvento union all select '02.05.02.01', 1.0");
  EXPECT_DOUBLE_EQ(PegarDiasFaltas(in_days, kFolhaEmDias, kDailyMinutes), 2);
}

}  // namespace
