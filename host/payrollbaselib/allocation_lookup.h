// Where a contract's pay was allocated.
#pragma once

#include "host/rtl/datetime.h"

// The service taker that the contract's monthly payroll of the month allocated its pay to last (the highest code of
// the month's latest monthly period); 0 when it allocated none.
int PegarUltimoRateioCompet(int company, int contract, TDateTime month);
