// Puts the calculated contracts into the tree, whole or in the shares that its breaks ask for.
#pragma once

#include <vector>

#include "host/payrollbaselib/event_codes.h"
#include "standalone/payroll/totals/break_tree.h"
#include "standalone/payroll/totals/stored_payroll.h"

namespace standalone {

// The sum of the events of type 1, 2 or 3.
constexpr int TotalEventOfType(int type) { return kNetPayEvent + type; }

bool HasClassTypes(const TotalsRequest& request);

// A length of time is shared out like the amount. A rate or a count stands whole in each share.
bool HasDivisibleReference(const PayrollEvent& event);

// By competence, and then in that order.
void SortLines(std::vector<EventLine>& lines, EventOrder order);

void AddEmployees(StoredPayroll& payroll, BreakTree& tree);

}  // namespace standalone
