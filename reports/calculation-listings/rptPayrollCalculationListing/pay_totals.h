// The line of totals and the table of tax bases, of the employee in focus or of the whole node.
#pragma once

#include "reports/calculation-listings/rptPayrollCalculationListing/listing.h"

void ImprimirTotaisEmpregado(const Listing& listing);
void ImprimirBasesEmpregado(const Listing& listing);

void ImprimirTotaisContrato(const Listing& listing);
void ImprimirBasesContrato(const Listing& listing);
