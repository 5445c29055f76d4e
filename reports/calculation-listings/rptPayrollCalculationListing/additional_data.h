// "Dados Adicionais": vacation, termination, leave, probation, provisions, health plans and pensions.
#pragma once

#include "reports/calculation-listings/rptPayrollCalculationListing/listing.h"

// Prints the kinds that the user chose, for the employee in focus; nothing, not even the title, when there is none.
void ImprimirDadosAdicionais(const Listing& listing);
