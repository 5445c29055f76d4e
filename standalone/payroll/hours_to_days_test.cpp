#include "host/payrollbaselib/hours_to_days.h"

#include <gtest/gtest.h>

#include "host/baselib/sql.h"
#include "tests/support/databases.h"

namespace {

constexpr int kDailyMinutes = 440;

// One day away costs its day and the week's rest that it loses; only the day is an absence.
TEST(HoursToDays, AbsenceDaysLeaveOutTheLostWeeklyRest) {
  const standalone::Connection database = tests::FixtureDatabase();
  TDataSet events = ExecutarSQL(
      "select '02.05.01.01' as CodigoEstrut, 880.0 as ReferEvento union all select '02.05.02.01', 880.0 "
      "union all select '01.01.01.01', 13200.0");
  EXPECT_DOUBLE_EQ(PegarDiasFaltas(events, kFolhaEmHoras, kDailyMinutes), 2);
  TDataSet in_days =
      ExecutarSQL("select '02.05.01.01' as CodigoEstrut, 1.0 as ReferEvento union all select '02.05.02.01', 1.0");
  EXPECT_DOUBLE_EQ(PegarDiasFaltas(in_days, kFolhaEmDias, kDailyMinutes), 1);
  EXPECT_TRUE(EstruturaDeFalta("02.05.02.01"));
  EXPECT_TRUE(EstruturaDeRepousoPerdido("02.05.02.01"));
  EXPECT_FALSE(EstruturaDeRepousoPerdido("02.05.01.01"));
}

}  // namespace
