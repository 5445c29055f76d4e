/*
 * Adds up the parts charged on one contribution base, leaving out those that the category or size
 * class doesn't pay. Each part is rounded before it joins the sum, so the result can differ by
 * cents from the added rates applied once.
 */
#include "reports/event-listings/rptIntermittentEventCalculation/employer_parts.h"

#include "host/rtl/numbers.h"

namespace intermittent {
namespace {

constexpr int kSizeWithoutExtraRate1 = 4;
constexpr int kSizeWithoutExtraRate2 = 7;
constexpr std::string_view kCategoryWithoutThirdParties = "13";

double Term(double base, double rate) { return RoundValor(base * rate / 100, 2); }

}  // namespace

double EmployerParts(const EmployerPartsOf& what, const EmployerRates& rates) {
  double parts = Term(what.base, rates.financial_entities);
  if (what.category != kCategoryWithoutThirdParties) {
    const bool before_factor = what.paid < EncodeDate(2010, 1, 1);
    // A rate of 2 with a factor of 1.5 charges 3 per cent from 2010 on; a factor of 0 then leaves
    // no accident part.
    const double accident = before_factor ? rates.accident : rates.accident * rates.accident_factor;
    parts += Term(what.base, accident) + Term(what.base, rates.third_parties);
  }
  if (what.size_class != kSizeWithoutExtraRate1 && what.size_class != kSizeWithoutExtraRate2) {
    const double extra = what.agent == "15"   ? rates.exposure_15
                         : what.agent == "20" ? rates.exposure_20
                         : what.agent == "25" ? rates.exposure_25
                                              : 0;
    parts += Term(what.base, extra);
  }
  return parts;
}

}  // namespace intermittent
