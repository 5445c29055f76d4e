#include "host/payrollbaselib/working_days.h"

#include <gtest/gtest.h>

#include "tests/support/databases.h"

namespace {

TDateTime April(int day) { return EncodeDate(2024, 4, day); }

TEST(WorkingDays, StepPastWeekendsAndHolidaysEitherWay) {
  standalone::Connection database = tests::FixtureDatabase();
  database.ExecuteScript(R"(
    insert into Feriado (Data, DescrFeriado) values ('2024-04-22', 'Feriado municipal'), ('2024-04-19', 'Outro');)");
  const struct {
    const char* name;
    TDateTime date;
    bool forward;
    TDateTime expected;
  } cases[] = {
      {"a working day stays", April(23), true, April(23)},
      {"a Saturday before a holiday on Monday goes to Tuesday", April(20), true, April(23)},
      {"a Sunday back goes past the Friday's holiday to Thursday", April(21), false, April(18)},
      {"a holiday on Monday", April(22), true, April(23)},
  };
  for (const auto& [name, date, forward, expected] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(PegarDiaUtil(date, 0, forward, 1), expected);
  }
  EXPECT_FALSE(EhDiaUtil(April(22)));
  EXPECT_TRUE(EhDiaUtil(April(24)));
}

}  // namespace
