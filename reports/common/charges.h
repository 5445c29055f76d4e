// The rows that detail an event by beneficiary: health-plan charges and court-ordered pensions.
#pragma once

#include <string>

#include "host/corelib/dataset.h"
#include "host/payrollbaselib/vacation_days.h"

// The vacation in which the row was charged, from its DataInicialFerias, DataFinalFerias and DiasFerias, and, when
// the row has them, the DataAbono and DiasAbono of its receipt, without which days sold that open the span count as
// days of rest.
TControleFerias VacationOf(const TDataSet& charge);

// "30%" or "Vlr fixo", from the row's TipoPgto and PercValor.
std::string PensionRateText(const TDataSet& pension);
