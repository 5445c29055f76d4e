// Payments to self-employed workers and to other companies, of the node in focus.
#pragma once

#include "reports/calculation-listings/rptPayrollCalculationListing/listing.h"

// The node's own payments, one by one. Each answers whether there were any.
bool ImprimirPagtoAutonomos(Listing& listing);
bool ImprimirPagtoOutrasEmpresas(Listing& listing);

// The sums over the node's scope. Each answers the INSS on them that the summary of the employer's part shows.
double ImprimirResumoAutonomos(const Listing& listing);
double ImprimirResumoOutrasEmpresas(const Listing& listing);
