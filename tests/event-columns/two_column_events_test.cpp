// The order in which earnings and deductions print side by side.
#include "reports/event-listings/two-column/two_column_events.h"

#include <gtest/gtest.h>

namespace {

// "E" adds an earning and "D" a deduction, numbered in their order; the answer names the halves, "-" an empty one.
std::string Layout(std::string_view kinds) {
  TwoColumnEvents columns;
  int earnings = 0;
  int deductions = 0;
  for (const char kind : kinds) {
    const bool earning = kind == 'E';
    const int number = earning ? ++earnings : ++deductions;
    columns.Add({.type = earning ? 1 : 3, .code = std::string(1, kind) + std::to_string(number), .value = "1,00"});
  }
  std::string halves;
  for (const EventCell* half : columns.Halves()) halves += (halves.empty() ? "" : " ") + (half ? half->code : "-");
  return halves;
}

TEST(TwoColumnEvents, PairsEarningsWithDeductionsAndFillsTheSideThatRunsOut) {
  const std::pair<const char*, const char*> cases[] = {
      {"EEED", "E1 D1 E2 - E3"},    // earnings left; the deductions' column gets empty halves
      {"EDDD", "E1 D1 - D2 - D3"},  // deductions right, beside empty left halves
      {"EEE", "E1 - E2 - E3"},      // no deduction: no empty half after the last earning
      {"DD", "- D1 - D2"},          // no earning: every deduction has an empty half before it
      {"DEDE", "E1 D1 E2 D2"},      // each side keeps the order in which its cells came
      {"", ""},
  };
  for (const auto& [kinds, expected] : cases) EXPECT_EQ(Layout(kinds), expected) << kinds;
}

TEST(TwoColumnEvents, KnowsEarningsByTypeAndLeavesOutCellsWithoutValue) {
  TwoColumnEvents columns;
  for (const int type : {1, 2, 3, 4, 5, 6, 7}) columns.Add({.type = type, .code = std::to_string(type), .value = "1"});
  columns.Add({.type = 1, .code = "blank"});
  std::string halves;
  for (const EventCell* half : columns.Halves()) halves += (half ? half->code : "-") + " ";
  EXPECT_EQ(halves, "1 3 2 4 5 6 - 7 ");
}

}  // namespace
