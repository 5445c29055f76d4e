// The totals that close a break level.
#pragma once

#include "reports/calculation-listings/rptPayrollCalculationComplete/listing.h"

// Prints what the level has gathered and clears it. The other levels keep their figures.
void ImprimirTotaisNivel(Listing& listing, int level);
