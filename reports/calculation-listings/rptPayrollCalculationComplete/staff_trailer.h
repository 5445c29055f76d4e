// The trailer of the contracts or of the directors: their events by situation, net pay, headcount and bases.
#pragma once

#include "reports/calculation-listings/rptPayrollCalculationComplete/listing.h"

void PrintStaffTrailer(const Listing& listing, const LevelTotals& level, StaffKind kind);
