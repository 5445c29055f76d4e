// The groups of the vacation listings: company, establishment, then the accounting location or the organisational
// units down to pNivelOrg. Their lines read "   Filial: 2 - Centro" and, closing a group, the listing's own total
// caption before the same text.
#pragma once

#include <string>

#include "host/reportlib/params.h"
#include "reports/common/level_walk.h"

// What pQuebra may choose after the establishment.
enum class InnerLevels { kUnits, kAccountingLocationOrUnits };

struct VacationBreaks {
  InnerLevels inner = InnerLevels::kUnits;
  std::string total_prefix;  // Put before a group's caption on its closing line: "Total ", or "" to repeat the header.
};

// The levels that pQuebra and pNivelOrg choose: 0 none, 1 the company, 2 also the establishment, 3 also the units; or,
// with kAccountingLocationOrUnits, 3 the accounting location and 4 the units. Raises for any other depth.
Levels VacationLevels(const TkevPrismParam& params, const TDataSet& rows, const VacationBreaks& breaks);

// The company gets a header line of its own only when companies share pages; else the page header names it.
CompanyHeader VacationCompanyHeader(int page_level);

// The level whose change starts a page, from 1 for the company, by pQuebraPagina: 0 none, else that level, never
// deeper than the first level inside the establishment nor than the levels that there are.
int VacationPageLevel(const TkevPrismParam& params, const Levels& levels);
