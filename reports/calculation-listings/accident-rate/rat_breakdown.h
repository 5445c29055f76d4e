// The work-accident contribution (RAT), which a company's FAP factor raises or lowers.
#pragma once

#include <cmath>
#include <string>

#include "host/rtl/format.h"

// "(100,00 + 20,00)": the RAT before the factor, and what the factor adds or takes.
inline std::string RatBreakdown(double rat, double fap_share) {
  return Format("(%n %s %n)", rat, fap_share < 0 ? "-" : "+", std::abs(fap_share));
}
