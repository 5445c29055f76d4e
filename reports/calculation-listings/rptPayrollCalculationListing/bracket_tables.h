// The tax tables in force at the end of the period.
#pragma once

#include "reports/calculation-listings/rptPayrollCalculationListing/listing.h"

// For each INSS table, its brackets and then those of the family allowance.
void ImprimirFaixasINSS(const Listing& listing);
// The brackets for pay, or those for profit sharing in such a calculation.
void ImprimirFaixasIRRF(const Listing& listing);
