// Figures of the income-tax tables.
#pragma once

#include "host/rtl/datetime.h"

// What one dependant takes off the tax base on the date; 0 before the first table.
double GetDeducaoPorDependenteIRRF(TDateTime date);
