// What each pyx(n) means, and the stored rows that it comes from.
#pragma once

#include "standalone/payroll/totals/formula.h"
#include "standalone/payroll/totals/stored_payroll.h"

namespace standalone {

// An amount is a float, rounded to cents; null is a detail that the focus does not have, such as a termination's date.
// Raises for an unknown total, and for one about something that the focus lacks.
Variant EvaluateTotal(const TotalReference& total, const TotalsFocus& focus, StoredPayroll& payroll);

}  // namespace standalone
