// The employer's parts of a base that the intermittent calculation listing adds to its estimate.
#include "reports/event-listings/rptIntermittentEventCalculation/employer_parts.h"

#include <gtest/gtest.h>

namespace intermittent {
namespace {

// 2,5 % on financial entities, an accident rate of 2 % with a factor of 1,5, 5,8 % for other entities, and the extra
// rates of 12, 9 and 6 %.
constexpr EmployerRates kRates{.financial_entities = 2.5,
                               .accident = 2,
                               .accident_factor = 1.5,
                               .third_parties = 5.8,
                               .exposure_15 = 12,
                               .exposure_20 = 9,
                               .exposure_25 = 6};

// The comments above some rows add up the parts in the order financial entities, accident, other
// entities, exposure. Category 13 leaves out the two in the middle: 25 + 60 = 85. The base of
// 333.33 shows where rounding happens: the four rounded parts give 57.66, while 17.3 % of the base
// in one step is 57.67.
TEST(EmployerParts, EachPartFollowsItsRule) {
  // This date and the next are adjacent days, so the first two cases pin the limit exactly: the
  // same base gives 20 for the accident rate on one day and 2 % times 1.5, so 30, on the next.
  const TDateTime last_day_without_factor = EncodeDate(2009, 12, 31);
  const TDateTime first_day_with_factor = EncodeDate(2010, 1, 1);
  const struct {
    const char* rule;
    EmployerPartsOf what;
    double parts;
  } cases[] = {
      // 25 + 20 + 58 + 60
      {"before 2010 the accident rate alone", {1000, 1, "101", last_day_without_factor, "25"}, 163},
      // 25 + 30 + 58 + 60
      {"from 2010 times its factor", {1000, 1, "101", first_day_with_factor, "25"}, 173},
      {"category 13: the surcharge and the extra rate", {1000, 1, "13", first_day_with_factor, "25"}, 85},
      {"15 years of exposure", {1000, 1, "101", first_day_with_factor, "15"}, 233},
      {"20 years", {1000, 1, "101", first_day_with_factor, "20"}, 203},
      {"no exposure", {1000, 1, "101", first_day_with_factor, "00"}, 113},
      {"size class 4 pays no extra rate", {1000, 4, "101", first_day_with_factor, "15"}, 113},
      {"nor does size class 7", {1000, 7, "101", first_day_with_factor, "15"}, 113},
      // 8,33325 -> 8,33; 10,0 -> 10,00; 19,33314 -> 19,33; 20,0 -> 20,00
      {"each part is rounded to the cent", {333.33, 1, "101", first_day_with_factor, "25"}, 57.66},
      {"a base of 0 gives nothing", {0, 1, "101", first_day_with_factor, "25"}, 0},
  };
  // The rule is printed on failure, since the loop alone would not tell which case broke.
  for (const auto& [rule, what, parts] : cases) EXPECT_DOUBLE_EQ(EmployerParts(what, kRates), parts) << rule;
}

}  // namespace
}  // namespace intermittent
