// The pay of the node in focus by type of contract and by the employees' situation.
#pragma once

#include "reports/calculation-listings/rptPayrollCalculationListing/listing.h"

void ImprimirResumoTipoContrato(const Listing& listing);
void ImprimirResumoSituacao(const Listing& listing);
