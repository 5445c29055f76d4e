// What an accrual period has earned by a base date, and how far its end lies from that date, as the accrual listings
// show them. A period row has the columns CodigoEmpresa, CodigoFuncContr, DataInicial, DataFinal, CodigoSind,
// ContrPerAquis, DiasAvoFerias and ProporcCalculoFeriasDia.
#pragma once

#include <string>

#include "host/corelib/dataset.h"
#include "host/payrollbaselib/vacation_days.h"
#include "host/rtl/datetime.h"

// Where the listings differ.
struct EntitlementRules {
  int threshold_without_union = 0;  // Days of the last fraction that make a twelfth, for an employee without a union.
  bool capped = false;              // A right above the days of right comes down to them.
};

struct Entitlement {
  TnDiasAfastamento away;  // From the period's start to its end, or to the base date when that comes first.
  double right = 0;        // Days of vacation earned by the base date, unrounded.
};

Entitlement ComputeEntitlement(const TDataSet& period, TDateTime base, const EntitlementRules& rules);

// A count of days as "6,00"; empty for 0.
std::string DayCount(double days);

// The whole months from the base date to the period's end. A period that ends less than a month after the base date
// is due ("V", with the months since its end); any other is accruing ("A", with the months to go). Both counts have
// two digits at least.
struct MonthsToEnd {
  int months = 0;
  bool due = false;
  std::string type;
  std::string count;
};
MonthsToEnd MonthsToEndOf(TDateTime base, TDateTime end);

// The balances of days, which show a minus.
inline constexpr char kDayBalanceMask[] = "TR(11,2);AR;ED;FJD,SL,SM;MP(99.999.999.99Z,ZZ)";
