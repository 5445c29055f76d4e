// "Resumo Sindical": what the company owes the unions, for itself and for its employees.
#pragma once

#include "reports/calculation-listings/rptPayrollCalculationListing/listing.h"

void ImprimirResumoSindical(const Listing& listing);
