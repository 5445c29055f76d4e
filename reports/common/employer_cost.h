// What the employer's cost takes of a payroll's lines, alike in the listings by event and by allocation key.
#pragma once

#include "host/payrollbaselib/event_codes.h"

// A deduction that the INSS base takes away (Evento.IncideINSS -1), such as an absence and the weekly rest that it
// loses: pay that the earnings still hold but the employer never made, so it lowers the cost.
constexpr bool IsPayNotMade(int type, int incide_inss) { return IsDeductionType(type) && incide_inss < 0; }
