// What the payslips of one payroll read besides the definition's two queries.
#pragma once

#include <map>

#include "reports/payslips/rptPayslip/separators.h"
#include "reports/payslips/sheet/details.h"

namespace payslip {

// A payroll and its days, which companies may set differently.
struct Period {
  TDateTime compet;
  int type = 0;
  TDateTime first_day;
  TDateTime last_day;

  static Period Of(const TDataSet& row);
  auto operator<=>(const Period&) const = default;
};

// Opened for the user's whole selection, so it serves every separator print of the same period.
class PeriodData {
 public:
  PeriodData(const Options& options, const Selection& selection, const Period& period);

  bool HadLeave(int company, int contract) { return on_leave_.FindKey({company, contract}); }
  // The FGTS of a contract's payslip, over all its service takers.
  double Fgts(int company, int contract, int period_code);

  const Period period;
  Details details;

 private:
  TDataSet on_leave_;
  TDataSet fgts_;
};

// Each period is opened once, however often the separators or the order of the payslips come back to it.
using OpenPeriods = std::map<Period, PeriodData>;

}  // namespace payslip
