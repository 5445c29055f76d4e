/*
 * Parses and evaluates short formulas with made-up totals, and checks that malformed ones raise.
 */
#include "standalone/payroll/totals/formula.h"

#include <gtest/gtest.h>

#include <numeric>

#include "host/rtl/errors.h"

namespace standalone {
namespace {

// Here a total is worth its number, plus 1000 for each unit of its qualifiers.
double ValueOf(const TotalReference& total) {
  return total.number + 1000 * std::accumulate(total.qualifiers.begin(), total.qualifiers.end(), 0);
}

TEST(Formula, FollowsTheUsualPrecedence) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"pyx(7)", 7},
      {"pyx(10)-pyx(3)-pyx(2)", 5},
      {"pyx(1)+pyx(200)/100*pyx(4)", 9},
      {" ( pyx(1) + 2,5 ) * -2 ", -7},
      {"pyx(5;2)+ pyx(5;1;3)", 6010},
      {"pyx(9)/pyx(0)+1", 1},
  };
  // Qualifiers reach ValueOf with their total: pyx(5;2) is 2005 and pyx(5;1;3) is 4005, together
  // 6010. Dividing by pyx(0) gives 0, hence 1 in the last case.
  for (const auto& [text, value] : cases) EXPECT_DOUBLE_EQ(Formula(text).Evaluate(ValueOf), value) << text;
}

TEST(Formula, RefusesMalformedText) {
  // Pyx(1) is among these because the name is matched by case.
  for (const char* text :
       {"", "pyx", "pyx()", "pyx(1;)", "pyx(1", "pyx(1)+", "pyx(1) pyx(2)", "(1", "Pyx(1)", "1,2,3"}) {
    EXPECT_THROW(Formula{text}, Exception) << text;
  }
}

}  // namespace
}  // namespace standalone
