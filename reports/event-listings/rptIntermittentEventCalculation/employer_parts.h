// The employer's parts of a contribution base: the financial entities' surcharge and, for most categories, the
// accident rate and the other entities' part, plus the extra rate of early-retirement exposure.
#pragma once

#include <string_view>

#include "host/rtl/datetime.h"

namespace intermittent {

// Per cent, as GPS and AcrescimoSAT hold them.
struct EmployerRates {
  double financial_entities = 0;  // PercEntFinanc
  double accident = 0;            // PercParteSAT
  double accident_factor = 0;     // PercAcrescFAP, which multiplies the accident rate from 2010 on
  double third_parties = 0;       // PercParteTerc
  double exposure_15 = 0;         // Perc15Anos, 20 and 25: by the years of exposure that give early retirement
  double exposure_20 = 0;
  double exposure_25 = 0;
};

struct EmployerPartsOf {
  double base = 0;
  int size_class = 0;         // Classes 4 and 7 pay no extra rate.
  std::string_view category;  // Category "13" pays neither the accident rate nor the other entities' part.
  TDateTime paid;
  std::string_view agent;  // "15", "20" or "25" years of exposure; any other text is none.
};

// Each part is the base times its rate, rounded to the cent.
double EmployerParts(const EmployerPartsOf& what, const EmployerRates& rates);

}  // namespace intermittent
