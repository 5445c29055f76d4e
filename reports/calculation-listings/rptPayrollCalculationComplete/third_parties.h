// What a guide covers besides the payroll. Each adds to the totals and, in an analytic listing, prints its table.
#pragma once

#include "reports/calculation-listings/rptPayrollCalculationComplete/listing.h"

// Payments to self-employed workers.
void ImprimirAnaliticoAutonomos(Listing& listing);
// Payments to other companies.
void ImprimirAnaliticoOutrasEmpresas(Listing& listing);
// Invoices issued, with what the service taker withheld.
void ImprimirAnaliticoNotas(Listing& listing);
